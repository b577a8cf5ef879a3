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

double EuAprc::startOf(const CashFlowSchedule& flows) {
    const std::optional<double> start = flows.firstDrawdown();
    if (!start)
        throw failures::invalidCall();
    return *start;
}

std::array<int, 7> EuAprc::yearsAfterWeeks(double start) {
    std::array<int, 7> days{};
    for (std::size_t d = 0; d < days.size(); ++d)
        days[d] = MonthArithmetic::daysInYearBefore(date::toCivil(start + static_cast<double>(d)));
    return days;
}

EuAprc::EuAprc(const CashFlowSchedule& flows, Basis basis)
    : m_start(startOf(flows)), m_basis(basis), m_yearAfterWeeks(yearsAfterWeeks(m_start)),
      m_discounted(
          flows.flows(), [this](const CashFlow& flow) { return place(flow.date, flow.amount); },
          DiscountedFlows::Remainder::Compound, periodsPerYear(basis)) {}

DiscountedFlows::Placed EuAprc::place(double date, double amount) const {
    if (date <= m_start)
        return {amount, 0, 0.0};
    if (m_basis == Basis::Weeks) {
        const long long days = DayCount::actualDays(m_start, date);
        const long long left = days % 7;
        return {amount, days / 7,
                left == 0
                    ? 0.0
                    : static_cast<double>(left) / m_yearAfterWeeks[static_cast<std::size_t>(left)]};
    }
    const date::Civil day = date::toCivil(date);
    const MonthArithmetic::Back back = MonthArithmetic::wholeMonthsBack(m_start, day);
    const long long whole = m_basis == Basis::Years ? back.months / 12 : back.months;
    const double reached =
        m_basis == Basis::Years ? MonthArithmetic::step(day, -12 * whole) : back.reached;
    const long long days = DayCount::actualDays(m_start, reached);
    if (days == 0)
        return {amount, whole, 0.0};
    // The year that ends where the whole periods begin: 365 or 366 days.
    const int yearLength = MonthArithmetic::daysInYearBefore(date::toCivil(reached));
    return {amount, whole, static_cast<double>(days) / yearLength};
}

double EuAprc::yearsTo(double date) const {
    const DiscountedFlows::Placed placed = place(date, 0.0);
    return static_cast<double>(placed.whole) / periodsPerYear(m_basis) + placed.fraction;
}

RootFinder::Result EuAprc::solve(std::optional<double> guess) const {
    if (guess)
        guess = *guess / 100.0;
    RootFinder::Result result =
        RootFinder([&](double x) { return m_discounted.at(x); }, guess).find();
    if (result.root)
        result.root = *result.root * 100.0;
    return result;
}

} // namespace mg::planner
