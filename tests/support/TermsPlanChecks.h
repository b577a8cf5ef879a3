// The loan model's rows beside the engine's schedule of the same loan, bit
// for bit, and the small helpers the planner's tests of the model share.
#pragma once

#include "base/DateValue.h"
#include "engine/clsLoanCalculator.h"
#include "planner/TermsPlanner.h"

#include <QString>
#include <bit>

namespace mgtest {

using namespace Qt::StringLiterals;
using mg::planner::LoanInputs;
using mg::planner::LoanOptions;
using mg::planner::TermsPlan;
using mg::planner::TermsPlanner;
using mg::planner::TermsRow;

// A date as the loan model counts it.
inline double day(int y, int m, int d) {
    return mg::date::fromCivil(y, m, d);
}

inline TermsPlan planOf(const LoanInputs& in, const LoanOptions& options = {}) {
    return TermsPlanner(in, options).plan();
}

inline bool same(double a, double b) {
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// The engine's rows beside the model's, bit for bit; empty when they agree.
// As with the planner's plans, where the engine's rounded principals repay
// the balance before the last instalment (high rates over long terms) and
// its balance runs below zero, the model stops with what is owed.
inline QString differenceFromEngine(const LoanInputs& in, const TermsPlan& plan) {
    mg::engine::clsLoanCalculator calculator;
    mg::engine::clsLoanDetails& loan = calculator.getLoanDetails();
    loan.setPrincipleAmount(in.principal);
    loan.setTenure(static_cast<qint16>(*in.term));
    loan.setInterestRate(in.rate);
    loan.setStartDate(in.startDate);
    calculator.CalculateEMI();
    const mg::engine::ScheduleCollection& schedule = *calculator.getScheduleData();
    const int instalments = schedule.Count() - 1;
    const auto rows = static_cast<int>(plan.rows.size());
    if (rows > instalments || rows == 0)
        return u"%1 rows, the engine %2"_s.arg(rows).arg(instalments);
    for (int i = 1; i <= rows; ++i) {
        const mg::engine::clsSchedule& e = *schedule.Item(i);
        const TermsRow& p = plan.rows[static_cast<std::size_t>(i - 1)];
        const bool early = i == rows && rows < instalments;
        if (early && !(e.PrincipleAmount() >= e.OpeningBalance()))
            return u"the model stops at row %1 where the engine still owes"_s.arg(i);
        const double principal = early ? p.opening : e.PrincipleAmount();
        if (p.number != e.Number() || !same(p.date, e.InstallmentDate()) ||
            !same(p.opening, e.OpeningBalance()) || !same(p.interest, e.InterestAmount()) ||
            !same(p.principal, principal) || !same(p.closing, early ? 0.0 : e.ClosingBalance()) ||
            !same(p.extra, 0.0) || !same(p.charges, 0.0) ||
            !same(p.payment, mg::engine::roundToCents(principal + e.InterestAmount())) ||
            !same(p.rate, in.rate))
            return u"row %1 differs"_s.arg(i);
    }
    if (rows < instalments)
        return {};
    const mg::engine::clsSchedule& totals = *schedule.Item(schedule.Count());
    if (!same(plan.totals.principal, totals.PrincipleAmount()) ||
        !same(plan.totals.interest, totals.InterestAmount()) ||
        !same(plan.totals.paid, totals.ClosingBalance()))
        return u"the totals differ"_s;
    if (!same(plan.instalment, calculator.getEMIAmount()) || !same(plan.endDate, loan.EndDate()))
        return u"the instalment or the end date differs"_s;
    return {};
}

} // namespace mgtest
