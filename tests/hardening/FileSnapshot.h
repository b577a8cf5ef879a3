// What a folder holds, to show that a hostile case damaged nothing: every
// entry's kind, permissions, size, modification time and (where it can be
// read) its bytes. Two snapshots compare equal when nothing was created,
// removed or changed.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace mgtest {

struct EntryState {
    QString kind;
    QFileDevice::Permissions permissions;
    qint64 size = 0;
    QDateTime modified;
    QByteArray bytes; // empty unless a readable file
    bool readable = false;

    bool operator==(const EntryState&) const = default;
};

using FileSnapshot = QMap<QString, EntryState>;

inline EntryState entryState(const QFileInfo& info) {
    EntryState state;
    state.kind = info.isSymLink() ? QStringLiteral("link to ") + info.symLinkTarget()
                 : info.isDir()   ? QStringLiteral("folder")
                 : info.isFile()  ? QStringLiteral("file")
                                  : QStringLiteral("other");
    state.permissions = info.permissions();
    state.size = info.isFile() ? info.size() : 0;
    state.modified = info.lastModified().toUTC();
    if (info.isFile()) {
        QFile file(info.filePath());
        state.readable = file.open(QIODevice::ReadOnly);
        if (state.readable)
            state.bytes = file.readAll();
    }
    return state;
}

// The folder itself (as ".") and everything below it, hidden entries and
// links included (links are not followed).
inline FileSnapshot snapshot(const QString& folder) {
    FileSnapshot entries;
    const QDir root(folder);
    entries.insert(QStringLiteral("."), entryState(QFileInfo(folder)));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries.insert(root.relativeFilePath(it.filePath()), entryState(it.fileInfo()));
    }
    return entries;
}

// The names whose state differs between two snapshots, for a readable failure.
inline QStringList changedEntries(const FileSnapshot& before, const FileSnapshot& after) {
    QStringList names;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            names << it.key();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            names << it.key() + QStringLiteral(" (new)");
    return names;
}

} // namespace mgtest
