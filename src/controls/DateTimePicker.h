// The start-date picker: a date edit with a calendar popup, dates from
// 1 January 1601 to 31 December 9999, shown in the user's short date format
// with a four-digit year. Value() is the shared date value.
#pragma once

#include <QDateEdit>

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
};

} // namespace mg::controls
