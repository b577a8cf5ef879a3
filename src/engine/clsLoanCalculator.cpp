#include "engine/clsLoanCalculator.h"

#include "base/Conversions.h"

namespace mg::engine {

clsLoanCalculator::clsLoanCalculator() : m_loanDetails(std::make_unique<clsLoanDetails>()) {}

double clsLoanCalculator::getEMIAmount() const {
    return roundToCents(m_loanDetails->EMIAmount());
}

QString clsLoanCalculator::getEndDate() const {
    return dateToText(m_loanDetails->EndDate());
}

} // namespace mg::engine
