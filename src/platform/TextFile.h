// Writes a text file in the system's 8-bit encoding (on Linux the locale's),
// without a byte-order mark. The file is replaced only once the whole text is
// written: a write that fails half way leaves the old file as it was and no
// partial file behind.
#pragma once

#include <QString>

namespace mg {

// Raises a failure naming the reason when the file cannot be written.
void saveText(const QString& path, const QString& text);

} // namespace mg
