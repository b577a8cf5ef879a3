#include "planner/Solve.h"

#include "base/Conversions.h"
#include "base/Failure.h"
#include "engine/clsLoanDetails.h"
#include "engine/clsSchedule.h"

#include <QCoreApplication>
#include <cmath>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

std::optional<double> emiOf(double principal, qint16 months, double rate) {
    try {
        return engine::clsLoanDetails::emiFor(principal, months, rate);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// Whole cents as far as a double holds them exactly.
constexpr double kMostCents = 9007199254740992.0; // 2^53

} // namespace

QString unknownName(Unknown unknown) {
    switch (unknown) {
    case Unknown::Principal:
        return u"principal"_s;
    case Unknown::Months:
        return u"months"_s;
    case Unknown::Rate:
        return u"rate"_s;
    }
    return {};
}

Solution solveMonths(double principal, double rate, double emi, const RegionalSettings& rs) {
    // The rounded EMI falls as the months grow, but not strictly and not in
    // every floating-point corner: the smallest qualifying month is found by
    // trying each in turn, which the bench keeps well inside its budget.
    for (int n = 1; n <= kMostMonths; ++n) {
        const std::optional<double> e = emiOf(principal, static_cast<qint16>(n), rate);
        if (e && engine::roundToCents(*e) <= emi)
            return {static_cast<double>(n), {}};
    }
    QString interest;
    try {
        interest = numberToText(
            engine::roundToCents(engine::clsLoanDetails::monthlyInterestRate(rate) * principal),
            rs);
    } catch (const Failure&) {
        interest = QCoreApplication::translate("mg::planner", "beyond reckoning");
    }
    return {std::nullopt, QCoreApplication::translate(
                              "mg::planner", "An instalment of %1 never repays the loan within %2 "
                                             "months: the first month's interest alone is %3.")
                              .arg(numberToText(emi, rs))
                              .arg(kMostMonths)
                              .arg(interest)};
}

Solution solvePrincipal(qint16 months, double rate, double emi, const RegionalSettings& rs) {
    const auto fits = [&](double cents) {
        const std::optional<double> e = emiOf(cents / 100.0, months, rate);
        return e && engine::roundToCents(*e) <= emi;
    };
    Solution none{
        std::nullopt,
        QCoreApplication::translate(
            "mg::planner", "No principal amount gives an instalment of %1 over %2 months at %3 %.")
            .arg(numberToText(emi, rs), QString::number(months), numberToText(rate, rs))};

    // The EMI is the principal times a factor of the months and the rate;
    // with a positive factor it grows with the principal, so the answer is
    // the edge of one run of whole cents, found by bisection.
    const std::optional<double> perUnit = emiOf(1.0, months, rate);
    if (!perUnit || !(*perUnit > 0.0) || !std::isfinite(emi / *perUnit))
        return none;
    double guess = std::floor(emi / *perUnit * 100.0);
    if (!(std::fabs(guess) < kMostCents))
        return none;
    // A bracket: lo fits, hi does not.
    double lo = guess;
    double hi = guess;
    double step = 1.0;
    if (fits(guess)) {
        do {
            lo = hi;
            hi = std::min(lo + step, kMostCents);
            step *= 2.0;
        } while (fits(hi) && hi < kMostCents);
        if (fits(hi))
            return none; // every principal fits: no largest one
    } else {
        do {
            hi = lo;
            lo = std::max(hi - step, -kMostCents);
            step *= 2.0;
        } while (!fits(lo) && lo > -kMostCents);
        if (!fits(lo))
            return none;
    }
    while (hi - lo > 1.0) {
        const double mid = std::floor(lo + (hi - lo) / 2.0);
        (fits(mid) ? lo : hi) = mid;
    }
    return {lo / 100.0, {}};
}

Solution solveRate(double principal, qint16 months, double emi, const RegionalSettings& rs) {
    const QString amount = numberToText(emi, rs);
    if (!(emi * months > principal))
        return {std::nullopt,
                QCoreApplication::translate("mg::planner",
                                            "An instalment of %1 over %2 months repays no more "
                                            "than the principal of %3: no interest rate gives it.")
                    .arg(amount, QString::number(months), numberToText(principal, rs))};
    Solution none{
        std::nullopt,
        QCoreApplication::translate(
            "mg::planner", "No interest rate up to %1 % gives an instalment of %2 over %3 months.")
            .arg(numberToText(kHighestRate, rs), amount, QString::number(months))};

    // Above the answer the EMI is too high, or its calculation fails (the
    // power overflows at high rates over long terms).
    const auto above = [&](double rate) {
        const std::optional<double> e = emiOf(principal, months, rate);
        return !e || *e > emi;
    };
    const auto within = [&](double rate) {
        const std::optional<double> e = emiOf(principal, months, rate);
        return e && std::fabs(*e - emi) <= kRateTolerance * std::fabs(emi);
    };
    if (within(kHighestRate))
        return {kHighestRate, {}};
    if (!above(kHighestRate))
        return none;
    double lo = 0.0; // never tried: the EMI has no value at 0 %
    double hi = kHighestRate;
    for (;;) {
        const double mid = lo + (hi - lo) / 2.0;
        if (mid <= lo || mid >= hi)
            break;
        (above(mid) ? hi : lo) = mid;
    }
    for (const double rate : {lo, hi})
        if (rate > 0.0 && within(rate))
            return {rate, {}};
    return none;
}

Solution solveMonthsInterestFree(double principal, double emi, const RegionalSettings& rs) {
    const auto fits = [&](int n) { return engine::roundToCents(principal / n) <= emi; };
    if (emi > 0.0 && std::isfinite(principal / emi)) {
        // A month's share rounds to at most emi once it is below emi + half a
        // cent, so the answer lies just above principal / (emi + 0.005); the
        // search starts safely below it, where the rounding cannot yet pass.
        const double guess = std::floor(principal / (emi + 0.01)) - 1.0;
        for (int n = guess < 1.0           ? 1
                     : guess > kMostMonths ? kMostMonths + 1
                                           : static_cast<int>(guess);
             n <= kMostMonths; ++n)
            if (fits(n))
                return {static_cast<double>(n), {}};
    }
    return {std::nullopt, u"An instalment of %1 never repays %2 at 0 % within %3 months."_s
                              .arg(numberToText(emi, rs), numberToText(principal, rs))
                              .arg(kMostMonths)};
}

Solution solvePrincipalInterestFree(qint16 months, double emi, const RegionalSettings& rs) {
    Solution none{std::nullopt, u"No principal amount gives an instalment of %1 over %2 months "
                                u"at 0 %."_s.arg(numberToText(emi, rs), QString::number(months))};
    if (months < 1 || !(emi > 0.0))
        return none;
    const auto fits = [&](double cents) {
        return engine::roundToCents(cents / 100.0 / months) <= emi;
    };
    // emi + half a cent a month, in cents, is the answer but for the rounding.
    double cents = std::floor((emi + 0.005) * months * 100.0) + 1.0;
    if (!(std::fabs(cents) < kMostCents))
        return none;
    for (int tries = 0; tries < 4 && !fits(cents); ++tries)
        cents -= 1.0;
    if (!fits(cents))
        return none;
    return {cents / 100.0, {}};
}

Solution solve(Unknown unknown, double principal, qint16 months, double rate, double emi) {
    switch (unknown) {
    case Unknown::Months:
        return solveMonths(principal, rate, emi);
    case Unknown::Principal:
        return solvePrincipal(months, rate, emi);
    case Unknown::Rate:
        return solveRate(principal, months, emi);
    }
    return {};
}

LoanTerms withSolved(LoanTerms terms, const Solved& solved) {
    switch (solved.input) {
    case Unknown::Principal:
        terms.principal = solved.value;
        break;
    case Unknown::Months:
        terms.months = static_cast<qint16>(solved.value);
        break;
    case Unknown::Rate:
        terms.rate = solved.value;
        break;
    }
    return terms;
}

} // namespace mg::planner
