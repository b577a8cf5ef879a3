#include "controls/DateTimePicker.h"

#include "base/Conversions.h"
#include "base/DateValue.h"

namespace mg::controls {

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

} // namespace mg::controls
