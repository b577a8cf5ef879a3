// Reading a file the user can reach without ever waiting on it or running out
// of memory: only a regular file (once links are followed) is opened, a pipe,
// device, socket or folder in its place is refused before anything is read,
// and so is a file larger than the reader's cap. A pipe that takes the file's
// place between the look and the open is opened without waiting and refused
// all the same.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace mg::platform {

// Why the path is no regular file of at most maxBytes, in words for a log;
// nothing when it is one. Links are followed.
std::optional<QString> regularFileProblem(const QString& path, qint64 maxBytes);

// What the path is when it exists (links followed) but is no regular file:
// "a folder", "a pipe", "a socket" or "a device"; nothing when it is a
// regular file or does not exist.
std::optional<QString> nonRegularKind(const QString& path);

struct RegularFileRead {
    std::optional<QByteArray> bytes; // the whole file, when it could be read
    QString problem;                 // why not, in words for a log
};

// The bytes of a regular file of at most maxBytes.
RegularFileRead readRegularFile(const QString& path, qint64 maxBytes);

} // namespace mg::platform
