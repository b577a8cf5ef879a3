/*
 * Converts between date serial numbers and calendar parts, QDate and QTime. A serial counts whole
 * days from 30 December 1899, and its fraction holds the time of day. The Julian day number links
 * the serial to QDate. fromCivil and toCivil do the conversion, and every other function goes
 * through them. Out-of-range or invalid input throws invalidCall.
 */
#include "DateValue.h"

#include "Failure.h"

#include <algorithm>
#include <cmath>

namespace mg::date {
namespace {

constexpr qint64 kJulianDayOfZero = 2415019; // 30 December 1899

} // namespace

bool isValid(double dateValue) {
    return std::isfinite(dateValue) && dateValue > kFirstDay - 1.0 && dateValue < kLastDay + 1.0;
}

double fromCivil(int year, int month, int day, double timeOfDay) {
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day) ||
        !(timeOfDay >= 0.0 && timeOfDay < 1.0))
        throw failures::invalidCall();
    const auto serial =
        static_cast<double>(QDate(year, month, day).toJulianDay() - kJulianDayOfZero);
    // Before day zero the time is subtracted rather than added: 29 December 1899 at 06:00 is -1 -
    // 0.25 = -1.25. toCivil then truncates to -1 and takes |-0.25| as the time.
    return serial >= 0.0 ? serial + timeOfDay : serial - timeOfDay;
}

double fromCivil(const Civil& civil) {
    return fromCivil(civil.year, civil.month, civil.day, civil.timeOfDay);
}

Civil toCivil(double dateValue) {
    if (!isValid(dateValue))
        throw failures::invalidCall();
    const double whole = std::trunc(dateValue);
    const QDate day = QDate::fromJulianDay(static_cast<qint64>(whole) + kJulianDayOfZero);
    return {day.year(), day.month(), day.day(), std::fabs(dateValue - whole)};
}

double addMonths(double dateValue, long long months) {
    const Civil from = toCivil(dateValue);
    // Any larger step leaves the years 100 to 9999, and would overflow the sum below.
    if (months > 12 * 10000LL || months < -12 * 10000LL)
        throw failures::invalidCall();
    const long long total = static_cast<long long>(from.year) * 12 + (from.month - 1) + months;
    // This is floor division, so a negative total still gives a month from 1 to 12. For total -1,
    // year is -1 and month is 12.
    const long long year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int month = static_cast<int>(total - year * 12) + 1;
    if (year < 100 || year > 9999)
        throw failures::invalidCall();
    const int y = static_cast<int>(year);
    // A day missing from the target month is clamped to that month's last day, so 31 January plus
    // one month is 28 or 29 February.
    const int day = std::min(from.day, QDate(y, month, 1).daysInMonth());
    return fromCivil(y, month, day, from.timeOfDay);
}

QDate toQDate(double dateValue) {
    const Civil c = toCivil(dateValue);
    return {c.year, c.month, c.day};
}

double fromQDate(QDate date) {
    if (!date.isValid())
        throw failures::invalidCall();
    return fromCivil(date.year(), date.month(), date.day());
}

QTime toQTime(double dateValue) {
    const Civil c = toCivil(dateValue);
    const auto ms = static_cast<int>(std::llround(c.timeOfDay * 86400000.0));
    // A time that rounds up to 86400000 ms is held at the last millisecond, so it stays within the
    // same day.
    return QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999));
}

} // namespace mg::date
