#include "planner/LoanCost.h"

#include "base/Failure.h"
#include "base/FloatingPoint.h"
#include "engine/clsSchedule.h"

#include <cmath>

namespace mg::planner {
namespace {

RateFigure figureOf(const RootFinder::Result& result) {
    return {result.root, result.failure};
}

} // namespace

LoanCost::LoanCost(const CashFlowSchedule& flows, std::optional<Frequency> frequency)
    : m_flows(flows), m_unit(frequency ? UsApr::unitOf(*frequency) : UsApr::commonestUnit(flows)),
      m_basis(frequency                                 ? EuAprc::basisOf(*frequency)
              : m_unit.kind == UsApr::Unit::Kind::Weeks ? EuAprc::Basis::Weeks
                                                        : EuAprc::Basis::Months) {
    if (!flows.firstDrawdown())
        throw failures::invalidCall();
}

CashFlowSchedule LoanCost::flowsOf(const engine::ScheduleCollection& schedule, double principal,
                                   double start) {
    CashFlowSchedule flows;
    flows.reserve(static_cast<std::size_t>(schedule.Count()));
    flows.add(start, -principal);
    for (int i = 1; i < schedule.Count(); ++i) { // the totals row is last
        const engine::clsSchedule& row = *schedule.Item(i);
        flows.add(row.InstallmentDate(),
                  engine::roundToCents(fp::checked(row.PrincipleAmount() + row.InterestAmount())));
    }
    return flows;
}

CashFlowSchedule LoanCost::flowsOf(const Plan& plan, double principal, double start) {
    CashFlowSchedule flows;
    flows.reserve(plan.rows.size() + 1);
    flows.add(start, -principal);
    for (const PlanRow& row : plan.rows)
        flows.add(row.date, engine::roundToCents(fp::checked(
                                fp::checked(row.principal + row.interest) + row.extra)));
    return flows;
}

Cost LoanCost::cost(std::optional<double> aprGuess) const {
    Cost cost;
    const double received = m_flows.received();
    const double payable = m_flows.paid();
    cost.totalPayable = engine::roundToCents(payable);
    cost.totalCostOfCredit = engine::roundToCents(fp::checked(payable - received));
    cost.amountFinanced =
        engine::roundToCents(fp::checked(received - m_flows.paidAtFirstDrawdown()));
    const UsApr apr(m_flows, m_unit);
    cost.apr = figureOf(apr.solve(aprGuess));
    // The APR compounded over its unit periods is the APRC when every flow
    // falls on a whole period: a guess that brackets it at once.
    std::optional<double> guess;
    if (cost.apr.percent)
        guess = 100.0 * std::expm1(apr.unit().perYear *
                                   std::log1p(*cost.apr.percent / 100.0 / apr.unit().perYear));
    cost.aprc = figureOf(EuAprc(m_flows, m_basis).solve(guess));
    return cost;
}

} // namespace mg::planner
