// Days between two dates and the fraction of a year they make, by one of the
// three day counts a lender may name. Dates are whole days.
//   30/360      the US (NASD) rule, as LibreOffice's DAYS360(start; end; 0):
//               a start on the 31st or on the last day of February counts as
//               the 30th; an end on the 31st counts as the 30th when the start
//               (so adjusted) is the 30th or later; every month has 30 days
//   actual/365  the days the calendar has, over 365
//   actual/360  the days the calendar has, over 360
#pragma once

#include "planner/LoanOptions.h"

namespace mg::planner {

class DayCount {
public:
    explicit DayCount(DayCountBasis basis) : m_basis(basis) {}

    DayCountBasis basis() const { return m_basis; }
    // Negative when `to` comes before `from`.
    long long days(double from, double to) const;
    double yearFraction(double from, double to) const;

    static long long days360(double from, double to);
    static long long actualDays(double from, double to);

private:
    DayCountBasis m_basis;
};

} // namespace mg::planner
