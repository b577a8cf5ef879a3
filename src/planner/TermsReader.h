// Reads a loan's terms as the command line gives them, under the user's
// regional settings (amounts and rates as the window's boxes read them,
// instalment numbers in digits, dates YYYY-MM-DD). A term that does not read
// raises a TermsError naming its option; whether the terms fit the loan is
// TermsCheck's business.
#pragma once

#include "base/RegionalSettings.h"
#include "planner/LoanOptions.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mg::planner {

// The terms as written, each present when given.
struct TermTexts {
    std::optional<QString> frequency;
    bool accelerated = false;
    std::optional<QString> compounding;
    std::optional<QString> firstPayment;
    std::optional<QString> dayCount;
    bool dailyInterest = false;
    QStringList rateChanges; // RATE@K
    std::optional<QString> keep;
    std::optional<QString> interestOnly;
    std::optional<QString> amortizeOver;
    std::optional<QString> balloon;
    std::optional<QString> repayment; // annuity, linear or linear:AMOUNT
    std::optional<QString> step;
    std::optional<QString> payment;
    std::optional<QString> roundUp;
    bool adjustLast = false;
    QStringList fees; // AMOUNT or AMOUNT@K
    std::optional<QString> financedFee;
    QStringList charges; // AMOUNT@K-L or AMOUNT@K-L/S
    QStringList extras;  // A@K or A@K-L

    // True when any term beyond the extra payments and the keep rule is given.
    bool anyTerm() const;
};

class TermsReader {
public:
    explicit TermsReader(const RegionalSettings& rs = RegionalSettings::current()) : m_rs(rs) {}

    LoanOptions read(const TermTexts& texts) const;

    // A day written YYYY-MM-DD in the years 100 to 9999, as a date value.
    static std::optional<double> isoDay(const QString& text);

private:
    double amount(const QString& option, const QString& text) const;
    // written: the whole option value, for the message; the text itself when empty.
    int count(const QString& option, const QString& text, const QString& written = {}) const;

    const RegionalSettings& m_rs;
};

} // namespace mg::planner
