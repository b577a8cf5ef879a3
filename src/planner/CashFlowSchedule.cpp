#include "planner/CashFlowSchedule.h"

#include "base/FloatingPoint.h"

#include <algorithm>

namespace mg::planner {

void CashFlowSchedule::add(double date, double amount) {
    if (amount == 0.0)
        return;
    m_flows.push_back({date, amount});
    if (amount < 0.0 && (!m_firstDrawdown || date < *m_firstDrawdown))
        m_firstDrawdown = date;
}

void CashFlowSchedule::sortByDate() {
    std::stable_sort(m_flows.begin(), m_flows.end(),
                     [](const CashFlow& a, const CashFlow& b) { return a.date < b.date; });
}

std::optional<double> CashFlowSchedule::firstDrawdown() const {
    return m_firstDrawdown;
}

double CashFlowSchedule::received() const {
    double sum = 0.0;
    for (const CashFlow& flow : m_flows)
        if (flow.amount < 0.0)
            sum = fp::checked(sum - flow.amount);
    return sum;
}

double CashFlowSchedule::paid() const {
    double sum = 0.0;
    for (const CashFlow& flow : m_flows)
        if (flow.amount > 0.0)
            sum = fp::checked(sum + flow.amount);
    return sum;
}

double CashFlowSchedule::paidAtFirstDrawdown() const {
    const std::optional<double> first = firstDrawdown();
    double sum = 0.0;
    if (first)
        for (const CashFlow& flow : m_flows)
            if (flow.amount > 0.0 && flow.date <= *first)
                sum = fp::checked(sum + flow.amount);
    return sum;
}

} // namespace mg::planner
