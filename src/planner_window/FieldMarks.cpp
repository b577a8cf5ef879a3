#include "planner_window/FieldMarks.h"

#include "controls/PlainText.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace mg::planner_window {

QLabel* problemLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    controls::showAsTyped(*label); // the problem quotes what was typed
    // Red that reads on the theme's window colour: a dark one under a light
    // theme, a light one under a dark theme.
    QPalette red = label->palette();
    const bool dark = red.color(QPalette::Window).lightnessF() < 0.5;
    red.setColor(QPalette::WindowText, dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x10, 0x10));
    label->setPalette(red);
    label->hide();
    return label;
}

void markField(QWidget* field, QLabel* label, const QString& problem) {
    if (label->text() == problem && label->isHidden() == problem.isEmpty())
        return;
    label->setText(problem);
    label->setVisible(!problem.isEmpty());
    field->setToolTip(controls::plainToolTip(problem));
    // Only the roles set here differ from the window's palette.
    QPalette colours;
    if (!problem.isEmpty()) {
        colours.setColor(QPalette::Base, QColor(0xff, 0xd8, 0xd8));
        colours.setColor(QPalette::Text, QColor(0x60, 0x00, 0x00));
    }
    field->setPalette(colours);
}

} // namespace mg::planner_window
