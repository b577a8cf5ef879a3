#include "platform/TextFile.h"

#include "base/Failure.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace mg::platform {
namespace {

constexpr qint32 kPathFileAccess = 75;
constexpr qint32 kPermissionDenied = 70;

Failure fileFailure(qint32 number, const QString& detail) {
    const QString what = number == kPermissionDenied ? QStringLiteral("Permission denied")
                                                     : QStringLiteral("Path/File access error");
    return {number, failures::runtimeSource(),
            what + QStringLiteral(" (") + detail + QLatin1Char(')')};
}

} // namespace

void saveText(const QString& path, const QString& text) {
    saveBytes(path, text.toLocal8Bit());
}

void saveBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // Replacing through a new file would also get past a write-protected one.
    if (target.exists() && target.isFile() && !target.isWritable())
        throw fileFailure(kPermissionDenied, path);
    if (target.isDir())
        throw fileFailure(kPathFileAccess, path + QStringLiteral(" is a folder"));
    // A pipe would hold the window until some program read it, and a device
    // is no file to keep: only regular files are written.
    if (const std::optional<QString> kind = nonRegularKind(path))
        throw fileFailure(kPathFileAccess,
                          path + QStringLiteral(" is ") + *kind + QStringLiteral(", not a file"));

    QSaveFile file(path);
    file.setDirectWriteFallback(true); // for a writable file in a read-only folder
    if (!file.open(QIODevice::WriteOnly))
        throw fileFailure(kPathFileAccess, file.errorString());
    // A write the disk takes only in part (full, or past the size a process
    // may write) shows when the buffer is flushed, which commit() would not
    // report: a shortened file would replace the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw fileFailure(kPathFileAccess, reason);
    }
    if (!file.commit())
        throw fileFailure(kPathFileAccess, file.errorString());
}

} // namespace mg::platform
