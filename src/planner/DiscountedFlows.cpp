#include "planner/DiscountedFlows.h"

#include <algorithm>
#include <cmath>

namespace mg::planner {
namespace {

// A power carried this many flows is raised afresh, so that the rounding of
// the products never adds up.
constexpr int kFreshPowerEvery = 64;

} // namespace

DiscountedFlows::DiscountedFlows(std::vector<Placed> flows, Remainder remainder, int periodsPerYear)
    : m_flows(std::move(flows)), m_remainder(remainder), m_periodsPerYear(periodsPerYear) {
    std::stable_sort(m_flows.begin(), m_flows.end(),
                     [](const Placed& a, const Placed& b) { return a.whole < b.whole; });
    m_fractions.reserve(m_flows.size());
    for (const Placed& flow : m_flows)
        m_fractions.push_back(flow.fraction);
    std::sort(m_fractions.begin(), m_fractions.end());
    m_fractions.erase(std::unique(m_fractions.begin(), m_fractions.end()), m_fractions.end());
    m_fractionOf.reserve(m_flows.size());
    for (const Placed& flow : m_flows)
        m_fractionOf.push_back(static_cast<std::size_t>(
            std::lower_bound(m_fractions.begin(), m_fractions.end(), flow.fraction) -
            m_fractions.begin()));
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
            slopeShare[r] = f;
        } else {
            factor[r] = 1.0 / (1.0 + f * x);
            slopeShare[r] = f * factor[r]; // f / (1 + f x), times (1 + x) below
        }
    }

    double sum = 0.0;
    double slope = 0.0;
    long long power = 0;
    double vPower = 1.0;
    int carried = 0;
    for (std::size_t n = 0; n < m_flows.size(); ++n) {
        const Placed& flow = m_flows[n];
        if (flow.whole != power) {
            const long long gap = flow.whole - power;
            vPower = gap == 1 && carried < kFreshPowerEvery
                         ? vPower * v
                         : std::exp(static_cast<double>(flow.whole) * logV);
            carried = gap == 1 && carried < kFreshPowerEvery ? carried + 1 : 0;
            power = flow.whole;
        }
        const std::size_t r = m_fractionOf[n];
        const double term = flow.amount * vPower * factor[r];
        sum += term;
        if (compound) {
            // d/dx of a (1 + x)^-s, s = whole / P + f: -s a (1 + x)^-s / (1 + x).
            const double s = static_cast<double>(flow.whole) / m_periodsPerYear + slopeShare[r];
            slope -= s * term;
        } else {
            // d/dx of a / ((1 + f x)(1 + x)^t): -a (...) (f / (1 + f x) + t / (1 + x)).
            slope -= term * (slopeShare[r] * (1.0 + x) + static_cast<double>(flow.whole));
        }
    }
    return {sum, slope / (1.0 + x)};
}

} // namespace mg::planner
