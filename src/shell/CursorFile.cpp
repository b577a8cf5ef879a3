#include "shell/CursorFile.h"

#include "platform/RegularFile.h"
#include "shell/Main0.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <algorithm>

namespace mg::shell {
namespace {

constexpr qsizetype kDirectorySize = 6;
constexpr qsizetype kEntrySize = 16;
constexpr quint16 kCursorType = 2;

quint16 word(const QByteArray& data, qsizetype offset) {
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

} // namespace

std::optional<QPoint> CursorFile::hotSpot(const QByteArray& header) {
    if (header.size() < kDirectorySize + kEntrySize)
        return std::nullopt;
    if (word(header, 0) != 0 || word(header, 2) != kCursorType || word(header, 4) == 0)
        return std::nullopt;
    return QPoint(word(header, kDirectorySize + 4), word(header, kDirectorySize + 6));
}

std::optional<QCursor> CursorFile::load(const QString& path) {
    const platform::RegularFileRead file = platform::readRegularFile(path, Main0::kMostCursorBytes);
    if (!file.bytes)
        return std::nullopt;
    return fromBytes(*file.bytes);
}

std::optional<QCursor> CursorFile::fromBytes(const QByteArray& bytes) {
    const std::optional<QPoint> spot = hotSpot(bytes);
    if (!spot)
        return std::nullopt;
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "cur");
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    // A hotspot outside the picture would point nowhere: keep it on the picture.
    const int x = std::min(spot->x(), picture.width() - 1);
    const int y = std::min(spot->y(), picture.height() - 1);
    return QCursor(QPixmap::fromImage(picture), x, y);
}

} // namespace mg::shell
