// The four inputs of one loan as values, the way the engine takes them, and
// their way into and out of the engine's loan.
#pragma once

#include <QtGlobal>

namespace mg::engine {
class clsLoanDetails;
} // namespace mg::engine

namespace mg::planner {

struct LoanTerms {
    double principal = 0.0;
    qint16 months = 0;
    double rate = 0.0;      // annual, in percent
    double startDate = 0.0; // date value; instalment k falls k months after it
};

LoanTerms termsOf(const engine::clsLoanDetails& loan);
void setLoanTerms(engine::clsLoanDetails& loan, const LoanTerms& terms);

} // namespace mg::planner
