// Cash flows placed in time as whole periods and a remainder, ready to be
// discounted many times over while a rate is sought: the powers of the
// period's discount factor are carried from one flow to the next rather than
// raised afresh, which keeps a loan of 32767 instalments cheap to weigh.
#pragma once

#include "planner/CashFlowSchedule.h"
#include "planner/RootFinder.h"

#include <unordered_map>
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

    // The flows placed by `place` (a CashFlow to a Placed), in any order;
    // in the order of their dates, each power of the discount factor is the
    // one before times the factor. For the compound remainder the rate x is
    // a rate per year and a period is 1/periodsPerYear of a year; for the
    // simple one x is the rate a period.
    template <typename Place>
    explicit DiscountedFlows(const std::vector<CashFlow>& flows, const Place& place,
                             Remainder remainder, int periodsPerYear = 1)
        : m_remainder(remainder), m_periodsPerYear(periodsPerYear) {
        m_flows.reserve(flows.size());
        for (const CashFlow& flow : flows)
            add(place(flow));
    }

    // The sum of the discounted flows at x and its slope.
    RootFinder::ValueAndSlope at(double x) const;

private:
    void add(const Placed& placed);

    // A flow as the sum reads it, in one block in the order of its periods.
    struct Flow {
        double amount;
        double time;           // in years (compound), or whole periods (simple)
        long long whole;       // whole periods
        std::size_t remainder; // the index of its remainder in m_fractions
    };

    Remainder m_remainder;
    int m_periodsPerYear;
    std::vector<Flow> m_flows;
    std::vector<double> m_fractions; // the distinct remainders
    std::unordered_map<double, std::size_t> m_indexOf;
};

} // namespace mg::planner
