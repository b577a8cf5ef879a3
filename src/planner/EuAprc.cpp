#include "planner/EuAprc.h"

#include "base/Failure.h"
#include "planner/DayCount.h"
#include "planner/MonthArithmetic.h"

namespace mg::planner {
namespace {

int periodsPerYear(EuAprc::Basis basis) {
    switch (basis) {
    case EuAprc::Basis::Months:
        return 12;
    case EuAprc::Basis::Weeks:
        return 52;
    case EuAprc::Basis::Years:
        return 1;
    }
    return 12;
}

} // namespace

EuAprc::Basis EuAprc::basisOf(Frequency frequency) {
    return daysPerPeriod(frequency) > 0 ? Basis::Weeks : Basis::Months;
}

EuAprc::EuAprc(const CashFlowSchedule& flows, Basis basis) : m_basis(basis) {
    const std::optional<double> start = flows.firstDrawdown();
    if (!start)
        throw failures::invalidCall();
    m_start = *start;
    m_placed.reserve(flows.flows().size());
    for (const CashFlow& flow : flows.flows())
        m_placed.push_back(place(flow.date, flow.amount));
}

DiscountedFlows::Placed EuAprc::place(double date, double amount) const {
    if (date <= m_start)
        return {amount, 0, 0.0};
    long long whole = 0;
    double reached = date;
    if (m_basis == Basis::Weeks) {
        whole = DayCount::actualDays(m_start, date) / 7;
        reached = date - 7.0 * static_cast<double>(whole);
    } else {
        const date::Civil day = date::toCivil(date);
        const MonthArithmetic::Back back = MonthArithmetic::wholeMonthsBack(m_start, day);
        whole = m_basis == Basis::Years ? back.months / 12 : back.months;
        reached = m_basis == Basis::Years ? MonthArithmetic::step(day, -12 * whole) : back.reached;
    }
    const long long days = DayCount::actualDays(m_start, reached);
    if (days == 0)
        return {amount, whole, 0.0};
    // The year that ends where the whole periods begin: 365 or 366 days.
    const double yearBefore = MonthArithmetic::step(date::toCivil(reached), -12);
    const auto yearLength = static_cast<double>(DayCount::actualDays(yearBefore, reached));
    return {amount, whole, static_cast<double>(days) / yearLength};
}

double EuAprc::yearsTo(double date) const {
    const DiscountedFlows::Placed placed = place(date, 0.0);
    return static_cast<double>(placed.whole) / periodsPerYear(m_basis) + placed.fraction;
}

RootFinder::Result EuAprc::solve() const {
    const DiscountedFlows flows(m_placed, DiscountedFlows::Remainder::Compound,
                                periodsPerYear(m_basis));
    RootFinder::Result result = RootFinder([&](double x) { return flows.at(x); }).find();
    if (result.root)
        result.root = *result.root * 100.0;
    return result;
}

} // namespace mg::planner
