// The true cost of a loan, from its own cash flows, every fee and charge
// included: the US APR, the EU APRC, the total cost of credit (everything
// paid beyond what was received), the total payable and the amount financed
// (what was received less the charges paid at the first drawdown, the US
// prepaid finance charges). The effective annual rate comes from the loan's
// terms, not its flows, and is the caller's to add.
#pragma once

#include "engine/ScheduleCollection.h"
#include "planner/CashFlowSchedule.h"
#include "planner/EuAprc.h"
#include "planner/LoanOptions.h"
#include "planner/LoanPlanner.h"
#include "planner/UsApr.h"

#include <QString>
#include <optional>

namespace mg::planner {

// A rate in percent, unrounded, or why there is none.
struct RateFigure {
    std::optional<double> percent;
    QString failure;
};

struct Cost {
    RateFigure apr;
    RateFigure aprc;
    std::optional<double> effectiveRate; // percent
    double totalCostOfCredit = 0.0;
    double totalPayable = 0.0;
    double amountFinanced = 0.0;
};

class LoanCost {
public:
    // The flows need a drawdown (the invalid-call failure otherwise). The
    // frequency names the unit period and the APRC's periods; without it
    // they are the loan's commonest interval.
    explicit LoanCost(const CashFlowSchedule& flows, std::optional<Frequency> frequency = {});

    // The flows of the engine's schedule (its instalment rows) and of a plan:
    // the principal paid out at START, each instalment's principal, interest
    // and extra on its date.
    static CashFlowSchedule flowsOf(const engine::ScheduleCollection& schedule, double principal,
                                    double start);
    static CashFlowSchedule flowsOf(const Plan& plan, double principal, double start);

    const UsApr::Unit& unit() const { return m_unit; }
    EuAprc::Basis basis() const { return m_basis; }
    // A guess of the APR in percent (the loan's nominal rate, say) spares the
    // search a few evaluations.
    Cost cost(std::optional<double> aprGuess = std::nullopt) const;

private:
    const CashFlowSchedule& m_flows;
    UsApr::Unit m_unit;
    EuAprc::Basis m_basis;
};

} // namespace mg::planner
