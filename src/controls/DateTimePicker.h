// The start-date picker: a date edit with a calendar popup, dates from
// 1 January 1601 to 31 December 9999, shown in the user's short date format
// with a four-digit year. Value() is the shared date value.
//
// A whole date typed over the selected text (the whole of it, or its first
// part as the focus leaves it) is taken as typed: the keys go into the box
// as they are, and Enter, Tab, leaving the box or any other key takes the
// text as a date in the short date format (two- or four-digit year, the
// digits 0 to 9 or the locale's own). What does not read as a whole date is
// given to the date edit's own section editing, key by key, as if typed
// there; Escape puts the date back. Arrows and sections work as in any date
// edit.
#pragma once

#include <QDateEdit>
#include <optional>

namespace mg::controls {

class DateTimePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DateTimePicker(QWidget* parent = nullptr);

    double Value() const;
    void setValue(double dateValue);
    // Reads the date from short date text; false (and the value unchanged)
    // when the text names no date the picker can show.
    bool setValueFromText(const QString& text);

Q_SIGNALS:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    // A whole date being typed: the keys so far, and where they started.
    struct Typing {
        QString keys;
        QDate before;
        bool wholeSelected = false;
        QDateTimeEdit::Section section = QDateTimeEdit::NoSection;
    };
    bool startsTyping(const QKeyEvent& event) const;
    void showTyped();
    // Takes the keys typed: the date they name, or the section editing's
    // answer to them.
    void takeTyped();
    std::optional<Typing> m_typing;
};

} // namespace mg::controls
