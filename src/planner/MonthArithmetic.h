// Calendar months as the cost computations count them, on the program's own
// month arithmetic (date::addMonths, the day clamped to the month's length):
// whole months are counted back from the later date, and a date on the last
// day of its month steps to the last day of the other month, so that months
// run end to end when payments fall at month ends.
#pragma once

#include "base/DateValue.h"

namespace mg::planner {

class MonthArithmetic {
public:
    static int monthLength(int year, int month);
    static bool isLastDayOfMonth(const date::Civil& day);

    // The date `months` months from `from` (negative goes back); a month end
    // gives a month end.
    static double step(const date::Civil& from, long long months);

    // The most whole months that fit between `from` and `to` counted back
    // from `to`, and the date they reach (`to` itself when none fit).
    struct Back {
        long long months = 0;
        double reached = 0.0;
    };
    static Back wholeMonthsBack(double from, const date::Civil& to);

    // The days of the year that ends on the given day, counted from the same
    // day a year before (the 28th for a 29 February): 366 when it holds a
    // 29 February, else 365.
    static int daysInYearBefore(const date::Civil& day);
};

} // namespace mg::planner
