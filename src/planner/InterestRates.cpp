#include "planner/InterestRates.h"

#include "base/FloatingPoint.h"
#include "engine/clsLoanDetails.h"

#include <algorithm>
#include <cmath>

namespace mg::planner {
namespace {

using fp::checked;

// (1 + j/C)^(C/P) - 1 for j a fraction, without losing the small rates' digits.
double converted(double j, double perYear, double periodsPerYear) {
    return checked(std::expm1(perYear / periodsPerYear * std::log1p(checked(j / perYear))));
}

} // namespace

InterestRates::InterestRates(double ratePercent, const std::vector<RateChange>& changes,
                             Frequency frequency, Compounding compounding)
    : m_frequency(frequency), m_compounding(compounding) {
    m_segments.push_back({1, ratePercent, periodicOf(ratePercent)});
    for (const RateChange& change : changes) {
        if (change.from <= m_segments.back().from)
            m_segments.back() = {m_segments.back().from, change.rate, periodicOf(change.rate)};
        else
            m_segments.push_back({change.from, change.rate, periodicOf(change.rate)});
    }
}

std::size_t InterestRates::segmentOf(int k) const {
    // Few segments: a loan changes its rate a handful of times.
    std::size_t s = 0;
    while (s + 1 < m_segments.size() && m_segments[s + 1].from <= k)
        ++s;
    return s;
}

bool InterestRates::changesAt(int k) const {
    for (std::size_t s = 1; s < m_segments.size(); ++s)
        if (m_segments[s].from == k)
            return m_segments[s].periodic != m_segments[s - 1].periodic;
    return false;
}

double InterestRates::periodicOf(double ratePercent) const {
    const int perYear = paymentsPerYear(m_frequency);
    if (m_compounding == Compounding::Payment) {
        if (m_frequency == Frequency::Monthly)
            return engine::clsLoanDetails::monthlyInterestRate(ratePercent);
        return checked(checked(ratePercent / 100.0) / perYear);
    }
    return converted(ratePercent / 100.0, compoundingsPerYear(m_compounding), perYear);
}

double InterestRates::monthlyOf(double ratePercent) const {
    if (m_compounding == Compounding::Payment)
        return engine::clsLoanDetails::monthlyInterestRate(ratePercent);
    return converted(ratePercent / 100.0, compoundingsPerYear(m_compounding), 12.0);
}

double InterestRates::effectiveAnnual(double ratePercent) const {
    const int c = m_compounding == Compounding::Payment ? paymentsPerYear(m_frequency)
                                                        : compoundingsPerYear(m_compounding);
    return checked(100.0 * converted(ratePercent / 100.0, c, 1.0));
}

} // namespace mg::planner
