#include "engine/clsSchedule.h"

#include "base/FloatingPoint.h"

#include <cmath>

namespace mg::engine {

double clsSchedule::OpeningBalance() const {
    return roundToCents(m_openingBalance);
}
double clsSchedule::PrincipleAmount() const {
    return roundToCents(m_principleAmount);
}
double clsSchedule::InterestAmount() const {
    return roundToCents(m_interestAmount);
}
double clsSchedule::EMIAmount() const {
    return roundToCents(m_emiAmount);
}
double clsSchedule::ClosingBalance() const {
    return roundToCents(m_closingBalance);
}

void clsSchedule::calculatePrincipleAmount() {
    m_principleAmount = fp::checked(m_emiAmount - m_interestAmount);
}

} // namespace mg::engine
