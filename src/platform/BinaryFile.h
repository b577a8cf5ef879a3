// Writes a file of bytes as it is (a PDF document). The bytes go to a new
// file beside the target, which replaces it only once everything is written:
// a write that fails half way leaves the old file as it was. A folder that
// allows no new file has the bytes written into the existing file itself.
#pragma once

#include <QByteArray>
#include <QString>

namespace mg {

// Raises a failure naming the reason when the file cannot be written.
void saveBinary(const QString& path, const QByteArray& bytes);

} // namespace mg
