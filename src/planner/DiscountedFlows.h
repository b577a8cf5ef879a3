// Cash flows placed in time as whole periods and a remainder, ready to be
// discounted many times over while a rate is sought: the powers of the
// period's discount factor are carried from one flow to the next rather than
// raised afresh, which keeps a loan of 32767 instalments cheap to weigh.
#pragma once

#include "planner/RootFinder.h"

#include <vector>

namespace mg::planner {

class DiscountedFlows {
public:
    // How a remainder of a period is discounted: at simple interest,
    // 1 / (1 + f x) (the US rule), or at compound interest, (1 + x)^-f.
    enum class Remainder { Simple, Compound };

    struct Placed {
        double amount = 0.0; // positive paid, negative received
        long long whole = 0; // whole periods from the start
        double fraction = 0.0;
    };

    // For the compound remainder the rate x is a rate per year and a period is
    // 1/periodsPerYear of a year; for the simple one x is the rate a period.
    explicit DiscountedFlows(std::vector<Placed> flows, Remainder remainder,
                             int periodsPerYear = 1);

    // The sum of the discounted flows at x and its slope.
    RootFinder::ValueAndSlope at(double x) const;

private:
    std::vector<Placed> m_flows; // by whole periods
    Remainder m_remainder;
    int m_periodsPerYear;
    // The distinct remainders and, for each flow, the index of its own.
    std::vector<double> m_fractions;
    std::vector<std::size_t> m_fractionOf;
};

} // namespace mg::planner
