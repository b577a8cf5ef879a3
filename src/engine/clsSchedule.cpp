#include "clsSchedule.h"

#include "FloatingPoint.h"

#include <cmath>

namespace mg {

double roundToCents(double value) {
    // nearbyint rounds in the current mode, which this program never changes
    // from round-to-nearest-even.
    const double scaled = value * 100.0;
    if (!std::isfinite(scaled))
        return value; // too large to carry cents at all
    return std::nearbyint(scaled) / 100.0;
}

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

} // namespace mg
