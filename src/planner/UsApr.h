// The annual percentage rate of the US Truth in Lending rules (Regulation Z,
// Appendix J, the actuarial method): the rate i of one unit period at which
//   sum of A / ((1 + e i)(1 + i)^q) over the advances
//     = sum of P / ((1 + f i)(1 + i)^t) over the payments,
// where q, t are the whole unit periods from the start of the term (the first
// advance) and e, f the fraction of a unit period left; the APR is i times
// the unit periods a year. Whole periods are counted back from each payment's
// date; the fraction is the days left over divided by 30 (a month), 15 (a
// semimonth), 7 or 14 or 28 (weeks), 30 x m (m months), or, for a year, the
// months left over / 12 or the days / 365. A single payment within a year
// makes the term the unit period (12 / months or 365 / days of them a year).
#pragma once

#include "planner/CashFlowSchedule.h"
#include "planner/DiscountedFlows.h"
#include "planner/LoanOptions.h"
#include "planner/RootFinder.h"

#include <optional>

namespace mg::planner {

class UsApr {
public:
    struct Unit {
        enum class Kind { Days, Weeks, SemiMonths, Months, Years, Term };
        Kind kind = Kind::Months;
        int count = 1;         // weeks or months a unit period
        double perYear = 12.0; // unit periods a year
    };

    // The unit period of a loan's payments at this frequency.
    static Unit unitOf(Frequency frequency);
    // The unit period of a loan's own dates: the common period that occurs
    // most often (the smaller of equally common ones), else the average
    // period rounded to the nearest standard interval; a single payment
    // makes it the term.
    static Unit commonestUnit(const CashFlowSchedule& flows);

    // The flows need a drawdown. A single payment within a year overrides
    // the unit given.
    explicit UsApr(const CashFlowSchedule& flows, Unit unit);

    const Unit& unit() const { return m_unit; }
    // Whole unit periods and the fraction left, from the start of the term.
    DiscountedFlows::Placed place(double date, double amount) const;
    // The APR in percent; a guess (in percent) spares a few evaluations.
    RootFinder::Result solve(std::optional<double> guess = std::nullopt) const;

private:
    static std::optional<Unit> singlePaymentUnit(const CashFlowSchedule& flows, double start);
    static double startOf(const CashFlowSchedule& flows);

    double m_start;
    Unit m_unit;
    DiscountedFlows m_discounted;
};

} // namespace mg::planner
