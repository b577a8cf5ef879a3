// The dates of a loan's instalments. Instalment k falls k periods after
// START: 7, 14 or 28 days for the weekly kinds, 1, 2, 3, 6 or 12 months for
// the monthly kinds (the day clamped to the month's length, counted from
// START each time, as the engine does). Semimonthly instalments fall twice a
// month, 15 days apart: on START's day and 15 days later (the 1st and the
// 16th for a START on the 1st), or 15 days earlier and START's day when START
// falls after the 15th; a day beyond the month's end is its last day.
//
// With a first payment date the first instalment falls on it and the others
// follow it by whole periods; the period that ends with it starts at the
// regular start, dateOf(0), which may fall before or after START.
#pragma once

#include "base/DateValue.h"
#include "planner/LoanOptions.h"

#include <optional>

namespace mg::planner {

class PaymentCalendar {
public:
    // Raises the invalid-call failure for a date that is not a whole valid day.
    explicit PaymentCalendar(Frequency frequency, double start,
                             std::optional<double> firstPayment = std::nullopt);

    // The date of instalment k (k = 0 is the start of the first regular
    // period); raises the invalid-call failure beyond the year 9999.
    double dateOf(int k) const;
    double regularStart() const { return dateOf(0); }
    double start() const { return m_start; }
    Frequency frequency() const { return m_frequency; }

private:
    Frequency m_frequency;
    double m_start;
    double m_anchor;   // the date of instalment m_anchorIndex
    int m_anchorIndex; // 0 without a first payment date, else 1
    date::Civil m_anchorDay;
    int m_months;            // months a period, for the monthly kinds
    int m_days;              // days a period, for the weekly kinds
    int m_halfMonthDay = 1;  // semimonthly: the earlier of the month's two days
    int m_halfMonthSide = 0; // semimonthly: the anchor is on the earlier (0) or later (1) day
};

} // namespace mg::planner
