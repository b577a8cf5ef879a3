// Solving for the one unknown input of a loan from the instalment it should
// have, with the engine's own EMI:
//   months    - the smallest n in 1..32767 whose EMI, rounded to cents, is at
//               most the instalment (months whose calculation fails are
//               skipped);
//   principal - the largest whole-cent principal whose rounded EMI is at
//               most the instalment;
//   rate      - the annual rate in percent, in (0, 1000], at which the
//               unrounded EMI equals the instalment within a relative 1e-9.
// When there is no answer the result says why, in words for the user.
#pragma once

#include "base/RegionalSettings.h"
#include "planner/LoanTerms.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace mg::planner {

enum class Unknown { Principal, Months, Rate };

QString unknownName(Unknown unknown); // "principal", "months", "rate"

// A solved input and its value, for the reports.
struct Solved {
    Unknown input = Unknown::Months;
    double value = 0.0;
};

struct Solution {
    std::optional<double> value; // months a whole number, principal whole cents
    QString failure;             // why there is none
};

inline constexpr qint16 kMostMonths = 32767;
inline constexpr double kHighestRate = 1000.0;
inline constexpr double kRateTolerance = 1e-9;

Solution solveMonths(double principal, double rate, double emi,
                     const RegionalSettings& rs = RegionalSettings::current());
Solution solvePrincipal(qint16 months, double rate, double emi,
                        const RegionalSettings& rs = RegionalSettings::current());
Solution solveRate(double principal, qint16 months, double emi,
                   const RegionalSettings& rs = RegionalSettings::current());
// The same two solves for a loan at 0 %, which the engine does not
// calculate but the loan model does (PRINCIPAL / TERM an instalment):
//   months    - the smallest n in 1..32767 with principal / n, rounded to
//               cents, at most the instalment;
//   principal - the largest whole-cent principal with principal / months,
//               rounded to cents, at most the instalment.
Solution solveMonthsInterestFree(double principal, double emi,
                                 const RegionalSettings& rs = RegionalSettings::current());
Solution solvePrincipalInterestFree(qint16 months, double emi,
                                    const RegionalSettings& rs = RegionalSettings::current());
// The one of the three above for the unknown input; the other two are given.
Solution solve(Unknown unknown, double principal, qint16 months, double rate, double emi);

// The terms with the solved input in place of the given one.
LoanTerms withSolved(LoanTerms terms, const Solved& solved);

} // namespace mg::planner
