#include "planner/MonthArithmetic.h"

namespace mg::planner {

int MonthArithmetic::monthLength(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool MonthArithmetic::isLastDayOfMonth(const date::Civil& day) {
    return day.day == monthLength(day.year, day.month);
}

double MonthArithmetic::step(const date::Civil& from, long long months) {
    if (!isLastDayOfMonth(from))
        return date::addMonths(from, months);
    date::Civil first = from;
    first.day = 1;
    const date::Civil target = date::toCivil(date::addMonths(first, months));
    return date::fromCivil(target.year, target.month, monthLength(target.year, target.month));
}

int MonthArithmetic::daysInYearBefore(const date::Civil& day) {
    const auto leap = [](int year) {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    };
    // The year from the same day a year before (29 February goes back to the
    // 28th): it holds this year's 29 February when it ends on or after it,
    // else the year before's.
    const bool fromMarch = day.month > 2 || (day.month == 2 && day.day == 29);
    return leap(fromMarch ? day.year : day.year - 1) ? 366 : 365;
}

MonthArithmetic::Back MonthArithmetic::wholeMonthsBack(double from, const date::Civil& to) {
    const date::Civil start = date::toCivil(from);
    long long months =
        (static_cast<long long>(to.year) - start.year) * 12 + (to.month - start.month);
    if (months < 0)
        months = 0;
    // The calendar guess is right or one too many (a later day of the month).
    for (; months > 0; --months) {
        const double reached = step(to, -months);
        if (reached >= from)
            return {months, reached};
    }
    return {0, date::fromCivil(to)};
}

} // namespace mg::planner
