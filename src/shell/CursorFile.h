// A cursor file (.cur): its first picture, read by Qt's icon reader, and the
// hotspot that the file's header gives for it.
//
// The header is an icon directory of type 2: reserved (0), type (2) and the
// picture count, each 16-bit little-endian, then one 16-byte entry per
// picture whose two 16-bit fields at offsets 4 and 6 (the planes and bit
// count of an icon) hold the hotspot's x and y.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPoint>
#include <QString>
#include <optional>

namespace mg::shell {

class CursorFile {
public:
    // The cursor of the file, or nothing when the file is no readable cursor
    // (or no regular file of at most Main0::kMostCursorBytes).
    static std::optional<QCursor> load(const QString& path);
    // The cursor a cursor file's bytes give, or nothing.
    static std::optional<QCursor> fromBytes(const QByteArray& bytes);
    // The hotspot of the first picture, or nothing when the data does not
    // begin with a cursor file's header.
    static std::optional<QPoint> hotSpot(const QByteArray& header);
};

} // namespace mg::shell
