#include "planner/LoanCost.h"

#include "base/Failure.h"
#include "base/FloatingPoint.h"
#include "engine/clsSchedule.h"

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

Cost LoanCost::cost() const {
    Cost cost;
    const double received = m_flows.received();
    const double payable = m_flows.paid();
    cost.totalPayable = engine::roundToCents(payable);
    cost.totalCostOfCredit = engine::roundToCents(fp::checked(payable - received));
    cost.amountFinanced =
        engine::roundToCents(fp::checked(received - m_flows.paidAtFirstDrawdown()));
    cost.apr = figureOf(UsApr(m_flows, m_unit).solve());
    cost.aprc = figureOf(EuAprc(m_flows, m_basis).solve());
    return cost;
}

} // namespace mg::planner
