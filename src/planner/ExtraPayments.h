// Extra payments on top of the instalments: an amount at one instalment
// ("A@K") or at every instalment from K to L ("A@K-L"). Amounts are read like
// the window's boxes, under the user's regional settings, and rounded to
// cents; amounts at the same instalment add up.
#pragma once

#include "base/RegionalSettings.h"
#include "planner/LoanTerms.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace mg::planner {

struct ExtraPayment {
    double amount = 0.0; // rounded to cents
    int first = 0;       // instalment numbers, 1-based, first <= last
    int last = 0;
    QString text; // as written, so that messages can name it

    static ExtraPayment at(double amount, int instalment) {
        return {amount, instalment, instalment, {}};
    }
    static ExtraPayment from(double amount, int first, int last) {
        return {amount, first, last, {}};
    }
    // The way it is written: "A@K" or "A@K-L", in the given conventions.
    QString written(const RegionalSettings& rs = RegionalSettings::current()) const;
};

using ExtraPayments = std::vector<ExtraPayment>;

// A problem with an extra payment, in words that name it.
struct ExtraProblem {
    QString message;
};

// Reads "A@K" or "A@K-L". The amount must read as a number and be more than
// 0 once rounded to cents; K and L are whole numbers written in digits, with
// 1 <= K <= L. Whether they fit the loan is extraProblem's business.
std::variant<ExtraPayment, ExtraProblem>
readExtraPayment(const QString& text, const RegionalSettings& rs = RegionalSettings::current());

// Why the extra does not fit the loan (a positive principal, 1 <= K <= L <=
// the months, an amount above 0), or nothing when it does.
std::optional<ExtraProblem> extraProblem(const ExtraPayment& extra, const LoanTerms& terms,
                                         const RegionalSettings& rs = RegionalSettings::current());

// The first problem of a list of extras for the loan, in the list's order.
std::optional<ExtraProblem>
firstExtraProblem(const ExtraPayments& extras, const LoanTerms& terms,
                  const RegionalSettings& rs = RegionalSettings::current());

// The extra paid at each instalment 1..months (index 0 unused): the rounded
// amounts that fall on it, added up and rounded to cents. The extras must fit
// the loan. Fills a vector filled before, reusing its room.
void extraPerInstalment(const ExtraPayments& extras, int months,
                        std::vector<double>& perInstalment);

} // namespace mg::planner
