// Texts that come from the user, a file or the settings store are shown as
// typed, never as markup: a label gets Qt::PlainText (Qt would otherwise take
// anything that looks like a tag for rich text, load the pictures it names
// and lay out its headings), and a tooltip, which Qt shows as rich text
// whenever it looks like markup, is escaped.
#pragma once

#include <QString>

class QLabel;

namespace mg::controls {

// A label that shows its text as typed.
void showAsTyped(QLabel& label);

// The tooltip that shows text as typed.
QString plainToolTip(const QString& text);

} // namespace mg::controls
