// The facade the window talks to: it owns one loan record for its whole life,
// runs the calculation and gives the results in the form the window shows them.
#pragma once

#include "engine/clsLoanDetails.h"

#include <QString>
#include <memory>

namespace mg::engine {

class clsLoanCalculator {
public:
    clsLoanCalculator();

    // Passes the component failure error on unchanged.
    void CalculateEMI() { m_loanDetails->CalculateEMI(); }
    ScheduleCollectionRef getScheduleData() const { return m_loanDetails->getScheduleData(); }
    clsLoanDetails& getLoanDetails() const { return *m_loanDetails; }
    // The EMI rounded to cents, half to even.
    double getEMIAmount() const;
    // The end date in the user's date (and, where it carries one, time) format.
    QString getEndDate() const;

private:
    std::unique_ptr<clsLoanDetails> m_loanDetails;
};

} // namespace mg::engine
