#include "planner/DiscountedFlows.h"

#include <algorithm>
#include <cmath>

namespace mg::planner {
namespace {

// A power carried this many flows is raised afresh, so that the rounding of
// the products never adds up.
constexpr int kFreshPowerEvery = 64;

} // namespace

void DiscountedFlows::add(const Placed& placed) {
    // A loan's flows share a remainder or two: each flow looks at its
    // neighbour's first, the table only when it differs.
    std::size_t index = 0;
    if (!m_flows.empty() && placed.fraction == m_fractions[m_flows.back().remainder]) {
        index = m_flows.back().remainder;
    } else {
        const auto [it, added] = m_indexOf.try_emplace(placed.fraction, m_fractions.size());
        if (added)
            m_fractions.push_back(placed.fraction);
        index = it->second;
    }
    const auto whole = static_cast<double>(placed.whole);
    m_flows.push_back(
        {placed.amount,
         m_remainder == Remainder::Compound ? whole / m_periodsPerYear + placed.fraction : whole,
         placed.whole, index});
}

RootFinder::ValueAndSlope DiscountedFlows::at(double x) const {
    const bool compound = m_remainder == Remainder::Compound;
    // The discount factor of one whole period, and its logarithm.
    const double logOnePlus = std::log1p(x);
    const double logV = compound ? -logOnePlus / m_periodsPerYear : -logOnePlus;
    const double v = std::exp(logV);
    // Each distinct remainder's factor, and its share of the slope.
    thread_local std::vector<double> factor;
    thread_local std::vector<double> slopeShare;
    factor.resize(m_fractions.size());
    slopeShare.resize(m_fractions.size());
    for (std::size_t r = 0; r < m_fractions.size(); ++r) {
        const double f = m_fractions[r];
        if (compound) {
            factor[r] = std::exp(-f * logOnePlus);
            slopeShare[r] = 0.0;
        } else {
            factor[r] = 1.0 / (1.0 + f * x);
            slopeShare[r] = f * factor[r] * (1.0 + x); // f / (1 + f x), over (1 + x) below
        }
    }

    // d/dx of a (1 + x)^-s is -s a (1 + x)^-s / (1 + x), s in years; of
    // a / ((1 + f x)(1 + x)^t) it is -a (...) (f / (1 + f x) + t / (1 + x)).
    double sum = 0.0;
    double slope = 0.0;
    long long power = 0;
    double vPower = 1.0;
    int carried = 0;
    for (const Flow& flow : m_flows) {
        if (flow.whole != power) {
            const bool next = flow.whole - power == 1 && carried < kFreshPowerEvery;
            vPower = next ? vPower * v : std::exp(static_cast<double>(flow.whole) * logV);
            carried = next ? carried + 1 : 0;
            power = flow.whole;
        }
        const double term = flow.amount * vPower * factor[flow.remainder];
        sum += term;
        slope -= term * (flow.time + slopeShare[flow.remainder]);
    }
    return {sum, slope / (1.0 + x)};
}

} // namespace mg::planner
