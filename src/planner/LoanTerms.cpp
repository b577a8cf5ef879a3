#include "planner/LoanTerms.h"

#include "engine/clsLoanDetails.h"

namespace mg::planner {

LoanTerms termsOf(const engine::clsLoanDetails& loan) {
    return {loan.PrincipleAmount(), loan.Tenure(), loan.InterestRate(), loan.StartDate()};
}

void setLoanTerms(engine::clsLoanDetails& loan, const LoanTerms& terms) {
    loan.setPrincipleAmount(terms.principal);
    loan.setTenure(terms.months);
    loan.setInterestRate(terms.rate);
    loan.setStartDate(terms.startDate);
}

} // namespace mg::planner
