#include "planner/LoanPlanner.h"

#include "base/Failure.h"
#include "base/FloatingPoint.h"
#include "engine/clsLoanCalculator.h"

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;
using fp::checked;

double sumRounded(const std::vector<PlanRow>& rows, double PlanRow::*cell) {
    double total = 0.0;
    for (const PlanRow& row : rows)
        total = checked(total + row.*cell);
    return engine::roundToCents(total);
}

} // namespace

QString keepName(Keep keep) {
    return keep == Keep::Term ? u"term"_s : u"emi"_s;
}

std::optional<Keep> keepNamed(const QString& name) {
    if (name == u"emi")
        return Keep::Emi;
    if (name == u"term")
        return Keep::Term;
    return std::nullopt;
}

LoanPlanner::LoanPlanner(const LoanTerms& terms) : m_terms(terms) {
    engine::clsLoanCalculator calculator;
    engine::clsLoanDetails& loan = calculator.getLoanDetails();
    setLoanTerms(loan, terms);
    calculator.CalculateEMI();

    m_baseline.schedule = calculator.getScheduleData();
    const engine::clsSchedule& totals = *m_baseline.schedule->Item(m_baseline.schedule->Count());
    m_baseline.emi = calculator.getEMIAmount();
    m_baseline.emiUnrounded = loan.EMIAmount();
    m_baseline.endDate = loan.EndDate();
    m_baseline.totalPrincipal = totals.PrincipleAmount();
    m_baseline.totalInterest = totals.InterestAmount();
    m_baseline.totalPaid = totals.ClosingBalance();
    m_baseline.instalments = m_baseline.schedule->Count() - 1;
}

Plan LoanPlanner::plan(const ExtraPayments& extras, Keep keep) const {
    Plan made;
    plan(extras, keep, made);
    return made;
}

void LoanPlanner::plan(const ExtraPayments& extras, Keep keep, Plan& into) const {
    if (!extras.empty() && firstExtraProblem(extras, m_terms))
        throw failures::invalidCall();
    const int n = m_terms.months;
    extraPerInstalment(extras, n, into.extraAt);
    const std::vector<double>& extraAt = into.extraAt;
    const double r = engine::clsLoanDetails::monthlyInterestRate(m_terms.rate);
    const engine::ScheduleCollection& dates = *m_baseline.schedule;

    Plan& plan = into;
    plan.keep = keep;
    plan.rows.clear();
    plan.rows.reserve(static_cast<std::size_t>(std::max(n, 0)));
    double emi = m_baseline.emiUnrounded;
    double balance = m_terms.principal;
    // Until an extra is paid the plan walks the engine's own rows, its last
    // one included. Once an extra has lowered the balance while the
    // instalment stayed, the last instalment would otherwise pay the full
    // principal of an instalment on a balance smaller than that: it takes
    // exactly what is owed instead, like any final instalment.
    bool extraLoweredBalance = false;
    // A row's opening is the row before's closing: its cents are rounded once.
    double openingCents = engine::roundToCents(balance);
    for (int k = 1; k <= n; ++k) {
        const double opening = balance;
        const double interest = checked(r * balance);
        const double rounded = engine::roundToCents(checked(emi - interest));
        double principal = rounded; // as the row shows it
        double extra = extraAt[static_cast<std::size_t>(k)];
        double closingCents = 0.0;
        bool paidOff = true;
        const bool finalOwed = keep == Keep::Emi && extraLoweredBalance && rounded >= opening;
        if (k == n && !finalOwed) {
            extra = 0.0; // the engine's own last row
        } else if (rounded >= opening) {
            principal = openingCents; // a final instalment smaller than the EMI
            extra = 0.0;
        } else if (checked(rounded + extra) >= opening) {
            extra = engine::roundToCents(checked(opening - rounded)); // the extra pays it off
        } else {
            balance = checked(checked(opening - rounded) - extra);
            closingCents = engine::roundToCents(balance);
            paidOff = false;
            extraLoweredBalance = extraLoweredBalance || extra > 0.0;
            if (keep == Keep::Term && extra > 0.0)
                emi = engine::clsLoanDetails::emiFor(balance, static_cast<qint16>(n - k),
                                                     m_terms.rate);
        }
        // The baseline's row k falls on the same date, already counted.
        plan.rows.push_back({k, dates.Item(k)->InstallmentDate(), openingCents, principal,
                             engine::roundToCents(interest), extra, closingCents});
        if (paidOff)
            break;
        openingCents = closingCents;
    }

    plan.totals.principal = sumRounded(plan.rows, &PlanRow::principal);
    plan.totals.interest = sumRounded(plan.rows, &PlanRow::interest);
    plan.totals.extra = sumRounded(plan.rows, &PlanRow::extra);
    plan.totals.paid = engine::roundToCents(
        checked(checked(plan.totals.principal + plan.totals.interest) + plan.totals.extra));
    plan.interestSaved =
        engine::roundToCents(checked(m_baseline.totalInterest - plan.totals.interest));
    plan.monthsSaved = m_baseline.instalments - static_cast<int>(plan.rows.size());
    plan.endDate = plan.rows.empty() ? m_baseline.endDate : plan.rows.back().date;
    plan.lastEmi = engine::roundToCents(emi);
}

} // namespace mg::planner
