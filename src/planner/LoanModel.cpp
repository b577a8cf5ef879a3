#include "planner/LoanModel.h"

#include "planner/TermsError.h"

#include <QCoreApplication>
#include <cmath>

using namespace Qt::StringLiterals;

namespace mg::planner {

bool hasLenderTerms(const LoanOptions& o) {
    const LoanOptions plain;
    return o.frequency != plain.frequency || o.accelerated || o.compounding != plain.compounding ||
           o.firstPayment || o.dayCount != plain.dayCount || o.dailyInterest ||
           !o.rateChanges.empty() || o.interestOnly != 0 || o.amortizeOver != 0 || o.balloon ||
           o.repayment != plain.repayment || o.linearAmount || o.step || o.payment ||
           o.roundUp != 0.0 || o.adjustLast || !o.fees.empty() || o.financedFee != 0.0 ||
           !o.charges.empty();
}

Solution solveLoan(Unknown unknown, const LoanTerms& terms, double instalment) {
    if (terms.rate != 0.0 || unknown == Unknown::Rate)
        return solve(unknown, terms.principal, terms.months, terms.rate, instalment);
    return unknown == Unknown::Months ? solveMonthsInterestFree(terms.principal, instalment)
                                      : solvePrincipalInterestFree(terms.months, instalment);
}

ModelledLoan modelLoan(const LoanDocument& document, bool withCost) {
    ModelledLoan made;
    made.inputs = document.inputs;
    if (document.solveFor) {
        if (hasLenderTerms(document.options))
            throw TermsError({}, QCoreApplication::translate(
                                     "mg::planner",
                                     "A solve works on a monthly loan without other terms: "
                                     "with these terms give the instalment as a fixed payment "
                                     "and leave the term open."));
        const Unknown unknown = *document.solveFor;
        const double instalment = document.instalment.value_or(0.0);
        LoanTerms terms{document.inputs.principal, 0, document.inputs.rate,
                        document.inputs.startDate};
        if (unknown != Unknown::Months) {
            const int term = document.inputs.term.value_or(0);
            if (term < 1 || term > kMostMonths)
                throw TermsError(
                    {}, QCoreApplication::translate("mg::planner",
                                                    "A solve needs a term of 1 to %1 instalments.")
                            .arg(kMostMonths));
            terms.months = static_cast<qint16>(term);
        }
        const Solution solution = solveLoan(unknown, terms, instalment);
        if (!solution.value)
            throw TermsError({}, solution.failure);
        made.solved = Solved{unknown, *solution.value};
        switch (unknown) {
        case Unknown::Principal:
            made.inputs.principal = *solution.value;
            break;
        case Unknown::Months:
            made.inputs.term = static_cast<int>(std::lround(*solution.value));
            break;
        case Unknown::Rate:
            made.inputs.rate = *solution.value;
            break;
        }
    }
    const TermsPlanner& planner = made.planner.emplace(made.inputs, document.options);
    planner.plan(made.plan);
    if (withCost) {
        made.cost = LoanCost(planner.cashFlows(made.plan), document.options.frequency)
                        .cost(made.inputs.rate);
        made.cost->effectiveRate = planner.rates().effectiveAnnual(made.inputs.rate);
    }
    return made;
}

} // namespace mg::planner
