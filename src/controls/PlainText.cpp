#include "controls/PlainText.h"

#include <QLabel>
#include <QTextDocument>

namespace mg::controls {

void showAsTyped(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
}

QString plainToolTip(const QString& text) {
    // Qt decides by the same test: a text that does not look like markup is
    // shown as it is, and stays unchanged here.
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace mg::controls
