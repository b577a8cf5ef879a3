// The loan model: a loan with the terms a lender writes (LoanOptions), made
// row by row on the engine's arithmetic. Each instalment k starts from the
// balance b:
//   interest  = b x i, i the periodic rate in force at k; the first adds the
//               odd days before the first regular period, charged at the
//               nominal rate by the day count; with daily interest it is
//               b x rate x the days since the previous instalment instead;
//   principal = the instalment less the unrounded interest, rounded to cents
//               (nothing in an interest-only instalment; the fixed share of a
//               linear repayment);
//   and then the rules of a plan: a principal that covers the balance makes
//   the final, smaller instalment; an extra (--extra) pays on top of it.
// The level instalment is the engine's EMI where the engine's loan is the
// same (monthly, the annual rate over 12, no odd days, balloon or step), else
// LevelInstalment's on the balance after the odd days. It is worked out again
// over the instalments left after a rate change or an extra with the keep
// rule "term"; with "emi" it stays and the term moves.
//
// The last instalment keeps the engine's convention (its principal is the
// level one, and the closing is 0), except where it must pay what is owed:
// with --adjust-last, a balloon, a longer amortisation, a fixed payment, an
// instalment rounded up, a linear repayment, interest-only to the end, daily
// interest, a rate change with the term kept, a term that moved, and a level
// worked out at a rate of 0.
//
// With default options a plan is the engine's schedule, row for row.
#pragma once

#include "planner/CashFlowSchedule.h"
#include "planner/DayCount.h"
#include "planner/InterestRates.h"
#include "planner/LoanOptions.h"
#include "planner/PaymentCalendar.h"
#include "planner/TermsPlan.h"

namespace mg::planner {

class TermsPlanner {
public:
    // Checks the terms (TermsCheck): a TermsError names the first fault.
    explicit TermsPlanner(const LoanInputs& inputs, const LoanOptions& options);

    const LoanInputs& inputs() const { return m_inputs; }
    const LoanOptions& options() const { return m_options; }
    const InterestRates& rates() const { return m_rates; }

    // A loan that is never repaid (an instalment below the interest, more
    // than kMostInstalments rows) raises a TermsError naming the option at
    // fault; a floating-point or date fault raises its failure.
    TermsPlan plan() const;
    // The same into a plan made before, reusing its room.
    void plan(TermsPlan& into) const;

    // The loan's cash flows: the principal paid out at START (negative),
    // the fees paid at START, and each instalment's payment, extra and
    // charges on its date.
    CashFlowSchedule cashFlows(const TermsPlan& plan) const;

private:
    void chargesPerInstalment(std::vector<double>& chargeAt) const;
    double levelAt(int k, double balance, int lastOfAmortisation) const;
    double acceleratedInstalment(double balance) const;
    [[noreturn]] void neverRepaid(int k, double instalment, double interest) const;

    LoanInputs m_inputs;
    LoanOptions m_options;
    PaymentCalendar m_calendar;
    InterestRates m_rates;
    DayCount m_dayCount;
};

} // namespace mg::planner
