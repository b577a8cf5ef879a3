// The annual percentage rate of charge of the EU consumer and mortgage
// credit directives (2008/48/EC and 2014/17/EU, Annex I): the effective
// yearly rate X at which
//   sum of C (1 + X)^-t over the drawdowns = sum of D (1 + X)^-s over the
//   payments and charges,
// t and s the time from the first drawdown in years. A year has 12 equal
// months or 52 weeks; a time that is not a whole number of them is whole
// periods, counted back from the payment, and the days left over, divided by
// the days (365 or 366) of the year that ends where the whole periods begin,
// counted back to the same day of the year before.
// The Years basis counts whole years and days alone: the calendar basis.
#pragma once

#include "planner/CashFlowSchedule.h"
#include "planner/DiscountedFlows.h"
#include "planner/LoanOptions.h"
#include "planner/RootFinder.h"

#include <array>

namespace mg::planner {

class EuAprc {
public:
    enum class Basis { Months, Weeks, Years };

    // Weeks for the weekly kinds, months for the others.
    static Basis basisOf(Frequency frequency);

    // The flows need a drawdown.
    explicit EuAprc(const CashFlowSchedule& flows, Basis basis);

    // The time from the first drawdown in years, as its whole periods and
    // the fraction of a year left.
    DiscountedFlows::Placed place(double date, double amount) const;
    double yearsTo(double date) const;
    // The APRC in percent; a guess (in percent) spares a few evaluations.
    RootFinder::Result solve(std::optional<double> guess = std::nullopt) const;

private:
    static double startOf(const CashFlowSchedule& flows);
    static std::array<int, 7> yearsAfterWeeks(double start);

    double m_start;
    Basis m_basis;
    // Whole weeks counted back from any date land 0 to 6 days after the
    // start: the year before each of those days, worked out once.
    std::array<int, 7> m_yearAfterWeeks{};
    DiscountedFlows m_discounted;
};

} // namespace mg::planner
