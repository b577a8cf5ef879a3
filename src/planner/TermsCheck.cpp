#include "planner/TermsCheck.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "engine/clsSchedule.h"
#include "planner/TermsError.h"

#include <QCoreApplication>
#include <cmath>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void fault(const QString& option, const QString& message) {
    throw TermsError(option, option.isEmpty() ? message : option + u": "_s + message);
}

QString isoDay(double value) {
    return date::toQDate(value).toString(Qt::ISODate);
}

// The options a loan can carry, each named as written, with whether it is given.
struct Given {
    const char* name;
    bool given;
};

} // namespace

QString TermsCheck::amount(double value) const {
    return numberToText(value, m_rs);
}

void TermsCheck::check(const LoanInputs& inputs, const LoanOptions& options) const {
    checkInputs(inputs, options);
    checkTogether(options);
    checkAmounts(inputs, options);
    checkInstalments(inputs, options);
}

void TermsCheck::checkInputs(const LoanInputs& inputs, const LoanOptions& options) const {
    if (!(inputs.principal > 0.0) || !std::isfinite(inputs.principal))
        fault({},
              QCoreApplication::translate("mg::planner", "The principal amount must be above 0."));
    if (!std::isfinite(inputs.rate))
        fault({},
              QCoreApplication::translate("mg::planner", "The interest rate must be a number."));
    if (!date::isValid(inputs.startDate) || inputs.startDate != std::trunc(inputs.startDate))
        fault({},
              QCoreApplication::translate(
                  "mg::planner", "The start date must be a day between the years 100 and 9999."));
    if (inputs.term && (*inputs.term < 1 || *inputs.term > kMostInstalments))
        fault({}, QCoreApplication::translate("mg::planner",
                                              "The term must be from 1 to %1 instalments.")
                      .arg(kMostInstalments));
    if (!inputs.term && !options.payment && !options.linearAmount)
        fault({}, QCoreApplication::translate(
                      "mg::planner",
                      "A term of \"?\" needs --payment AMOUNT or --repayment linear:AMOUNT: the "
                      "loan then runs until it is repaid."));
    if (options.accelerated) {
        if (options.frequency != Frequency::Weekly && options.frequency != Frequency::Biweekly)
            fault(
                u"--accelerated"_s,
                QCoreApplication::translate(
                    "mg::planner", "only weekly or biweekly payments are accelerated, not %1 ones.")
                    .arg(frequencyName(options.frequency)));
        if (!inputs.term)
            fault(u"--accelerated"_s,
                  QCoreApplication::translate(
                      "mg::planner",
                      "the term is the months of the monthly instalment that is divided: it "
                      "cannot be \"?\"."));
    }
    if (options.firstPayment && !(*options.firstPayment > inputs.startDate))
        fault(u"--first-payment"_s,
              QCoreApplication::translate(
                  "mg::planner", "the first instalment must fall after START (%1), not on %2.")
                  .arg(isoDay(inputs.startDate), isoDay(*options.firstPayment)));
}

void TermsCheck::checkTogether(const LoanOptions& options) const {
    const bool linear = options.repayment == Repayment::Linear;
    const Given given[] = {
        {"--payment", options.payment.has_value()},
        {"--accelerated", options.accelerated},
        {"--repayment linear", linear},
        {"--step", options.step.has_value()},
        {"--balloon", options.balloon.has_value()},
        {"--amortize-over", options.amortizeOver > 0},
        {"--round-up", options.roundUp > 0.0},
        {"--interest-only", options.interestOnly > 0},
    };
    // Each pair that cannot go together, by index in `given`: a fixed
    // instalment, an accelerated one and a linear repayment each set the
    // instalment their own way; a balloon and a longer amortisation both say
    // what is left at the end.
    static constexpr int kExclusive[][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                            {0, 7}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 7},
                                            {2, 3}, {2, 4}, {2, 5}, {2, 6}, {4, 5}};
    for (const auto& pair : kExclusive) {
        const Given& a = given[pair[0]];
        const Given& b = given[pair[1]];
        if (a.given && b.given)
            fault(QString::fromLatin1(a.name),
                  QCoreApplication::translate("mg::planner", "cannot be used together with %1.")
                      .arg(QString::fromLatin1(b.name)));
    }
}

void TermsCheck::checkAmounts(const LoanInputs& inputs, const LoanOptions& options) const {
    const auto notNegative = [&](const char* option, double value) {
        if (!(value >= 0.0) || !std::isfinite(value))
            fault(
                QString::fromLatin1(option),
                QCoreApplication::translate("mg::planner", "the amount must not be negative (%1).")
                    .arg(amount(value)));
    };
    const auto above0 = [&](const char* option, double value) {
        if (!(value > 0.0) || !std::isfinite(value))
            fault(QString::fromLatin1(option),
                  QCoreApplication::translate("mg::planner", "the amount must be above 0 (%1).")
                      .arg(amount(value)));
    };
    notNegative("--financed-fee", options.financedFee);
    for (const Fee& fee : options.fees)
        notNegative("--fee", fee.amount);
    for (const Charge& charge : options.charges)
        notNegative("--charge", charge.amount);
    if (options.payment)
        above0("--payment", *options.payment);
    if (options.linearAmount)
        above0("--repayment", *options.linearAmount);
    if (options.roundUp != 0.0)
        above0("--round-up", options.roundUp);
    if (options.balloon) {
        notNegative("--balloon", *options.balloon);
        const double owed = inputs.principal + options.financedFee;
        if (!(*options.balloon < owed))
            fault(u"--balloon"_s,
                  QCoreApplication::translate(
                      "mg::planner", "the balloon (%1) must be less than what is owed (%2).")
                      .arg(amount(*options.balloon), amount(owed)));
    }
    if (options.step && !(*options.step > -100.0 && std::isfinite(*options.step)))
        fault(u"--step"_s,
              QCoreApplication::translate(
                  "mg::planner", "a step of %1 % never repays the loan: the instalments must stay "
                                 "above 0, so the step must be above -100 %.")
                  .arg(amount(*options.step)));
    for (const RateChange& change : options.rateChanges)
        if (!std::isfinite(change.rate))
            fault(u"--rate-change"_s,
                  QCoreApplication::translate("mg::planner", "the rate must be a number."));
}

void TermsCheck::checkInstalments(const LoanInputs& inputs, const LoanOptions& options) const {
    const int term = inputs.term.value_or(kMostInstalments);
    const QString beyond =
        inputs.term
            ? QCoreApplication::translate("mg::planner", "the loan has only %1 instalments.")
                  .arg(term)
            : QCoreApplication::translate("mg::planner", "no loan has more than %1 instalments.")
                  .arg(term);
    const auto within = [&](const char* option, int k, bool zeroAllowed = false) {
        if (k < (zeroAllowed ? 0 : 1))
            fault(QString::fromLatin1(option),
                  QCoreApplication::translate("mg::planner", "instalments are counted from 1 (%1).")
                      .arg(k));
        if (k > term)
            fault(QString::fromLatin1(option),
                  QCoreApplication::translate("mg::planner", "instalment %1 is beyond the term: %2")
                      .arg(k)
                      .arg(beyond));
    };
    int previous = 0;
    for (const RateChange& change : options.rateChanges) {
        within("--rate-change", change.from);
        if (change.from == previous)
            fault(u"--rate-change"_s,
                  QCoreApplication::translate("mg::planner", "two rates change at instalment %1.")
                      .arg(change.from));
        if (change.from < previous)
            fault(u"--rate-change"_s,
                  QCoreApplication::translate("mg::planner",
                                              "the changes must be in instalment order."));
        previous = change.from;
    }
    for (const Fee& fee : options.fees)
        within("--fee", fee.at, true);
    for (const Charge& charge : options.charges) {
        within("--charge", charge.first);
        within("--charge", charge.last);
        if (charge.first > charge.last)
            fault(u"--charge"_s,
                  QCoreApplication::translate(
                      "mg::planner", "its first instalment (%1) comes after its last (%2).")
                      .arg(charge.first)
                      .arg(charge.last));
        if (charge.every < 1)
            fault(u"--charge"_s, QCoreApplication::translate(
                                     "mg::planner", "every S-th instalment needs S of 1 or more."));
    }
    for (const ExtraPayment& extra : options.extras) {
        within("--extra", extra.first);
        within("--extra", extra.last);
        if (extra.first > extra.last || !(extra.amount > 0.0) ||
            engine::roundToCents(extra.amount) != extra.amount)
            fault(u"--extra"_s,
                  QCoreApplication::translate(
                      "mg::planner",
                      "an extra must be above 0, in whole cents, from K to L with K <= L."));
    }
    if (options.interestOnly < 0)
        fault(u"--interest-only"_s,
              QCoreApplication::translate("mg::planner",
                                          "the interest-only instalments cannot be fewer than 0."));
    if (options.interestOnly > 0 && !inputs.term)
        fault(u"--interest-only"_s,
              QCoreApplication::translate("mg::planner", "needs a term, not \"?\"."));
    if (options.interestOnly > term)
        fault(u"--interest-only"_s,
              QCoreApplication::translate("mg::planner",
                                          "%1 interest-only instalments are beyond the term: %2")
                  .arg(options.interestOnly)
                  .arg(beyond));
    if (options.amortizeOver != 0) {
        if (!inputs.term)
            fault(u"--amortize-over"_s,
                  QCoreApplication::translate("mg::planner", "needs a term, not \"?\"."));
        if (options.amortizeOver <= term || options.amortizeOver > kMostInstalments)
            fault(u"--amortize-over"_s,
                  QCoreApplication::translate(
                      "mg::planner",
                      "the instalments to amortise over (%1) must be more than the term (%2) "
                      "and at most %3.")
                      .arg(options.amortizeOver)
                      .arg(term)
                      .arg(kMostInstalments));
    }
    if (options.balloon && !inputs.term)
        fault(u"--balloon"_s,
              QCoreApplication::translate("mg::planner", "needs a term, not \"?\"."));
    if (options.step && !inputs.term)
        fault(u"--step"_s, QCoreApplication::translate("mg::planner", "needs a term, not \"?\"."));
}

} // namespace mg::planner
