// A loan's four inputs set in one call, for the tests that calculate one.
#pragma once

#include "engine/clsLoanDetails.h"

namespace mgtest {

inline void setLoan(mg::engine::clsLoanDetails& loan, double principal, qint16 tenure, double rate,
                    double start) {
    loan.setPrincipleAmount(principal);
    loan.setTenure(tenure);
    loan.setInterestRate(rate);
    loan.setStartDate(start);
}

} // namespace mgtest
