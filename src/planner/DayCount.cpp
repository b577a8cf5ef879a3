#include "planner/DayCount.h"

#include "base/DateValue.h"
#include "planner/MonthArithmetic.h"

#include <cmath>

namespace mg::planner {

long long DayCount::actualDays(double from, double to) {
    // Whole days, as the program's dates are; a time of day is left out.
    return static_cast<long long>(std::trunc(to)) - static_cast<long long>(std::trunc(from));
}

long long DayCount::days360(double from, double to) {
    const date::Civil a = date::toCivil(from);
    const date::Civil b = date::toCivil(to);
    int d1 = a.day;
    int d2 = b.day;
    if (d1 == 31 || (a.month == 2 && MonthArithmetic::isLastDayOfMonth(a)))
        d1 = 30;
    if (d2 == 31 && d1 >= 30)
        d2 = 30;
    return 360LL * (b.year - a.year) + 30LL * (b.month - a.month) + (d2 - d1);
}

long long DayCount::days(double from, double to) const {
    return m_basis == DayCountBasis::Thirty360 ? days360(from, to) : actualDays(from, to);
}

double DayCount::yearFraction(double from, double to) const {
    const auto d = static_cast<double>(days(from, to));
    return d / (m_basis == DayCountBasis::Actual365 ? 365.0 : 360.0);
}

} // namespace mg::planner
