// The annual rate in force at each instalment and the rate of one payment
// period it makes. With Payment compounding the periodic rate is the annual
// rate over the payments a year; for monthly payments it is the engine's own
// monthly rate, to the last bit. Otherwise the rate compounds C times a year
// and is converted to the payment period: (1 + j/C)^(C/P) - 1.
#pragma once

#include "planner/LoanOptions.h"

#include <vector>

namespace mg::planner {

class InterestRates {
public:
    // The changes must be in instalment order, each from instalment 1 or later.
    explicit InterestRates(double ratePercent, const std::vector<RateChange>& changes,
                           Frequency frequency, Compounding compounding);

    // The annual rate in percent and the periodic rate in force at instalment
    // k (1-based); the same for every k after the last change.
    double annualAt(int k) const { return m_segments[segmentOf(k)].annual; }
    double periodicAt(int k) const { return m_segments[segmentOf(k)].periodic; }
    // True when instalment k is the first of a change that alters the rate.
    bool changesAt(int k) const;

    // The rates in force, each from its first instalment on, for a reader
    // that walks the instalments in order.
    struct Segment {
        int from;
        double annual;
        double periodic;
    };
    const std::vector<Segment>& segments() const { return m_segments; }

    // The periodic rate of an annual rate in percent, for these payments.
    double periodicOf(double ratePercent) const;
    // The periodic rate of the monthly payments of the same loan, for a loan
    // whose instalment is a monthly one divided (accelerated payments).
    double monthlyOf(double ratePercent) const;
    // The effective annual rate in percent: (1 + j/C)^C - 1, with C the
    // compoundings a year (the payments a year for Payment compounding).
    double effectiveAnnual(double ratePercent) const;

private:
    std::size_t segmentOf(int k) const;

    Frequency m_frequency;
    Compounding m_compounding;
    std::vector<Segment> m_segments; // the first from instalment 1
};

} // namespace mg::planner
