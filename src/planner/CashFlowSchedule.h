// A loan as its cash flows: dated amounts, negative for what the borrower
// receives (the drawdowns), positive for what the borrower pays (instalments,
// fees, charges). The cost computations read nothing else.
#pragma once

#include <optional>
#include <vector>

namespace mg::planner {

struct CashFlow {
    double date = 0.0; // a whole day
    double amount = 0.0;
};

class CashFlowSchedule {
public:
    CashFlowSchedule() = default;

    // A zero amount is no flow and is left out.
    void add(double date, double amount);
    void reserve(std::size_t flows) { m_flows.reserve(flows); }
    // In date order, flows of the same day in the order they were added.
    void sortByDate();

    const std::vector<CashFlow>& flows() const { return m_flows; }
    bool empty() const { return m_flows.empty(); }

    // The date of the first drawdown; none without one.
    std::optional<double> firstDrawdown() const;
    double received() const; // the drawdowns, as a positive sum
    double paid() const;     // the payments
    // The payments on the first drawdown's day: the prepaid charges.
    double paidAtFirstDrawdown() const;

private:
    std::vector<CashFlow> m_flows;
    std::optional<double> m_firstDrawdown;
};

} // namespace mg::planner
