#include "base/DateValue.h"

#include "base/Failure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mg::date {
namespace {

// The proleptic Gregorian calendar in plain integer arithmetic: a schedule
// turns a day into its parts and back once per instalment, and QDate's
// calendar machinery costs several times the rest of the row.
bool isLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(long long year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Days from 1 March of year 0 to the given day.
constexpr long long daysFromMarchZero(long long year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}
constexpr long long kMarchZeroToDayZero = daysFromMarchZero(1899, 12, 30);

long long serialOf(long long year, int month, int day) {
    return daysFromMarchZero(year, month, day) - kMarchZeroToDayZero;
}

void partsOf(long long serial, int& year, int& month, int& day) {
    const long long z = serial + kMarchZeroToDayZero;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

bool isValid(double dateValue) {
    return std::isfinite(dateValue) && dateValue > kFirstDay - 1.0 && dateValue < kLastDay + 1.0;
}

double fromCivil(int year, int month, int day, double timeOfDay) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month) || !(timeOfDay >= 0.0 && timeOfDay < 1.0))
        throw failures::invalidCall();
    const auto serial = static_cast<double>(serialOf(year, month, day));
    return serial >= 0.0 ? serial + timeOfDay : serial - timeOfDay;
}

double fromCivil(const Civil& civil) {
    return fromCivil(civil.year, civil.month, civil.day, civil.timeOfDay);
}

Civil toCivil(double dateValue) {
    if (!isValid(dateValue))
        throw failures::invalidCall();
    const double whole = std::trunc(dateValue);
    Civil civil;
    partsOf(static_cast<long long>(whole), civil.year, civil.month, civil.day);
    civil.timeOfDay = std::fabs(dateValue - whole);
    return civil;
}

double addMonths(double dateValue, long long months) {
    return addMonths(toCivil(dateValue), months);
}

double addMonths(const Civil& from, long long months) {
    // Any larger step leaves the years 100 to 9999, and would overflow the sum below.
    if (months > 12 * 10000LL || months < -12 * 10000LL)
        throw failures::invalidCall();
    const long long total = static_cast<long long>(from.year) * 12 + (from.month - 1) + months;
    const long long year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int month = static_cast<int>(total - year * 12) + 1;
    if (year < 100 || year > 9999)
        throw failures::invalidCall();
    const int y = static_cast<int>(year);
    const int day = std::min(from.day, daysInMonth(y, month));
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
    return QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999));
}

} // namespace mg::date
