#include "controls/DateTimePicker.h"

#include "base/Conversions.h"
#include "base/DateValue.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace mg::controls {
namespace {

bool isTypedCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() &&
           !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

} // namespace

DateTimePicker::DateTimePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat(RegionalSettings::current().shortDateFormat());
    connect(this, &QDateEdit::dateChanged, this, &DateTimePicker::Change);
}

double DateTimePicker::Value() const {
    return date::fromQDate(date());
}

void DateTimePicker::setValue(double dateValue) {
    setDate(date::toQDate(dateValue));
}

bool DateTimePicker::setValueFromText(const QString& text) {
    try {
        const QDate day = date::toQDate(textToDate(text));
        if (day < minimumDate() || day > maximumDate())
            return false;
        setDate(day);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Typing starts over a selection that begins the text: the whole of it, or
// the first section, as the focus arriving leaves it.
bool DateTimePicker::startsTyping(const QKeyEvent& event) const {
    const QLineEdit* edit = lineEdit();
    return isTypedCharacter(event) && edit->hasSelectedText() && edit->selectionStart() == 0;
}

void DateTimePicker::showTyped() {
    lineEdit()->setText(m_typing->keys);
    lineEdit()->setCursorPosition(static_cast<int>(m_typing->keys.size()));
}

void DateTimePicker::takeTyped() {
    if (!m_typing)
        return;
    const Typing typing = *std::exchange(m_typing, std::nullopt);
    try {
        const QDate day = date::toQDate(textToDate(typing.keys));
        if (day >= minimumDate() && day <= maximumDate()) {
            setDate(day); // shows the date in its format, also when it is unchanged
            return;
        }
    } catch (const std::exception&) {
    }
    // Not a whole date: the section editing takes the keys from where they started.
    setDate(typing.before);
    if (typing.wholeSelected)
        selectAll();
    else
        setSelectedSection(typing.section);
    for (const QChar c : typing.keys) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QDateEdit::keyPressEvent(&key);
    }
}

void DateTimePicker::keyPressEvent(QKeyEvent* event) {
    if (!m_typing && startsTyping(*event)) {
        const QLineEdit* edit = lineEdit();
        m_typing = Typing{{}, date(), edit->selectedText() == edit->text(), currentSection()};
    }
    if (m_typing) {
        switch (event->key()) {
        case Qt::Key_Escape:
            m_typing.reset();
            setDate(date()); // the date as it was, in its format
            event->accept();
            return;
        case Qt::Key_Backspace:
            m_typing->keys.chop(1);
            showTyped();
            event->accept();
            return;
        default:
            if (isTypedCharacter(*event)) {
                m_typing->keys += event->text();
                showTyped();
                event->accept();
                return;
            }
            takeTyped(); // Enter, Tab, an arrow: the date first, then the key
            break;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void DateTimePicker::focusOutEvent(QFocusEvent* event) {
    takeTyped();
    QDateEdit::focusOutEvent(event);
}

void DateTimePicker::mousePressEvent(QMouseEvent* event) {
    takeTyped();
    QDateEdit::mousePressEvent(event);
}

QValidator::State DateTimePicker::validate(QString& input, int& pos) const {
    // The keys typed stand as they are until they are taken.
    if (m_typing)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

} // namespace mg::controls
