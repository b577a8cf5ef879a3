// Writes a text file in the system's 8-bit encoding (on Linux the locale's),
// without a byte-order mark, or a file of bytes as they are (a PDF document).
// Only a regular file is written: a folder, pipe, device or socket at the
// path (or behind a link there) is refused before anything is written.
// Where the folder allows it, the text goes to a
// new file beside the target, which replaces it only once the whole text is
// written: a write that fails half way leaves the old file as it was and no
// partial file behind. A folder that allows no new file (read-only, while the
// file in it may be written) has the text written into the existing file
// itself: a write that fails half way then leaves that file holding the part
// written so far, its old content gone.
#pragma once

#include <QByteArray>
#include <QString>

namespace mg::platform {

// Raise a failure naming the reason when the file cannot be written.
void saveText(const QString& path, const QString& text);
void saveBytes(const QString& path, const QByteArray& bytes);

} // namespace mg::platform
