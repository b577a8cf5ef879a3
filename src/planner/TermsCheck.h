// Whether a loan's terms fit together and fit the loan, before anything is
// calculated: amounts that are not negative, instalment numbers within the
// term, a first payment after START, options that can go together. The first
// fault found raises a TermsError naming its option.
#pragma once

#include "base/RegionalSettings.h"
#include "planner/LoanOptions.h"

namespace mg::planner {

class TermsCheck {
public:
    explicit TermsCheck(const RegionalSettings& rs = RegionalSettings::current()) : m_rs(rs) {}

    void check(const LoanInputs& inputs, const LoanOptions& options) const;

private:
    void checkInputs(const LoanInputs& inputs, const LoanOptions& options) const;
    void checkTogether(const LoanOptions& options) const;
    void checkAmounts(const LoanInputs& inputs, const LoanOptions& options) const;
    void checkInstalments(const LoanInputs& inputs, const LoanOptions& options) const;
    QString amount(double value) const;

    const RegionalSettings& m_rs;
};

} // namespace mg::planner
