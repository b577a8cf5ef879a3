#include "planner/TermsReader.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "planner/TermsError.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <variant>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void fault(const QString& option, const QString& text, const QString& why) {
    throw TermsError(option, u"%1 %2: %3"_s.arg(option, text, why));
}

// Splits "A@B" at its last '@'; the second part is empty without one.
std::pair<QString, QString> atSign(const QString& text) {
    const qsizetype at = text.lastIndexOf(u'@');
    if (at < 0)
        return {text, {}};
    return {text.left(at), text.mid(at + 1)};
}

} // namespace

bool TermTexts::anyTerm() const {
    return frequency || accelerated || compounding || firstPayment || dayCount || dailyInterest ||
           !rateChanges.isEmpty() || interestOnly || amortizeOver || balloon || repayment || step ||
           payment || roundUp || adjustLast || !fees.isEmpty() || financedFee || !charges.isEmpty();
}

std::optional<double> TermsReader::isoDay(const QString& text) {
    static const QRegularExpression form(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}$"_s);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!day.isValid() || day.year() < 100)
        return std::nullopt;
    return date::fromQDate(day);
}

double TermsReader::amount(const QString& option, const QString& text) const {
    if (!isNumeric(text, m_rs))
        fault(option, text,
              QCoreApplication::translate("mg::planner", "the amount must be numeric entry."));
    try {
        return textToNumber(text, m_rs);
    } catch (const Failure&) {
        fault(option, text, QCoreApplication::translate("mg::planner", "the amount is too large."));
    }
}

int TermsReader::count(const QString& option, const QString& text, const QString& written) const {
    const QString digits = text.trimmed();
    bool ok = !digits.isEmpty();
    for (const QChar c : digits)
        ok = ok && c >= u'0' && c <= u'9';
    const int value = ok ? digits.toInt(&ok) : 0;
    if (!ok || value > kMostInstalments)
        fault(option, written.isEmpty() ? text : written,
              QCoreApplication::translate(
                  "mg::planner", "an instalment count must be a whole number from 0 to %1.")
                  .arg(kMostInstalments));
    return value;
}

LoanOptions TermsReader::read(const TermTexts& texts) const {
    LoanOptions o;
    if (texts.frequency) {
        const std::optional<Frequency> f = frequencyNamed(*texts.frequency);
        if (!f)
            fault(u"--frequency"_s, *texts.frequency,
                  QCoreApplication::translate("mg::planner", "use %1.").arg(frequencyNames()));
        o.frequency = *f;
    }
    o.accelerated = texts.accelerated;
    if (texts.compounding) {
        const std::optional<Compounding> c = compoundingNamed(*texts.compounding);
        if (!c)
            fault(u"--compounding"_s, *texts.compounding,
                  QCoreApplication::translate("mg::planner", "use %1.").arg(compoundingNames()));
        o.compounding = *c;
    }
    if (texts.firstPayment) {
        o.firstPayment = isoDay(*texts.firstPayment);
        if (!o.firstPayment)
            fault(u"--first-payment"_s, *texts.firstPayment,
                  QCoreApplication::translate("mg::planner", "write the date YYYY-MM-DD."));
    }
    if (texts.dayCount) {
        const std::optional<DayCountBasis> d = dayCountNamed(*texts.dayCount);
        if (!d)
            fault(u"--day-count"_s, *texts.dayCount,
                  QCoreApplication::translate("mg::planner", "use %1.").arg(dayCountNames()));
        o.dayCount = *d;
    }
    o.dailyInterest = texts.dailyInterest;
    for (const QString& text : texts.rateChanges) {
        const auto [rate, k] = atSign(text);
        if (k.isEmpty())
            fault(u"--rate-change"_s, text,
                  QCoreApplication::translate("mg::planner", "write it RATE@K."));
        if (!isNumeric(rate, m_rs))
            fault(u"--rate-change"_s, text,
                  QCoreApplication::translate("mg::planner", "the rate must be numeric entry."));
        o.rateChanges.push_back({textToNumber(rate, m_rs), count(u"--rate-change"_s, k, text)});
    }
    std::stable_sort(o.rateChanges.begin(), o.rateChanges.end(),
                     [](const RateChange& a, const RateChange& b) { return a.from < b.from; });
    if (texts.keep) {
        const std::optional<Keep> keep = keepNamed(*texts.keep);
        if (!keep)
            fault(u"--keep"_s, *texts.keep,
                  QCoreApplication::translate("mg::planner", "use emi or term."));
        o.keep = *keep;
    }
    if (texts.interestOnly)
        o.interestOnly = count(u"--interest-only"_s, *texts.interestOnly);
    if (texts.amortizeOver)
        o.amortizeOver = count(u"--amortize-over"_s, *texts.amortizeOver);
    if (texts.balloon)
        o.balloon = amount(u"--balloon"_s, *texts.balloon);
    if (texts.repayment) {
        const QString& r = *texts.repayment;
        if (r == u"linear") {
            o.repayment = Repayment::Linear;
        } else if (r.startsWith(u"linear:")) {
            o.repayment = Repayment::Linear;
            o.linearAmount = amount(u"--repayment"_s, r.mid(7));
        } else if (r != u"annuity") {
            fault(u"--repayment"_s, r,
                  QCoreApplication::translate("mg::planner",
                                              "use annuity, linear or linear:AMOUNT."));
        }
    }
    if (texts.step)
        o.step = amount(u"--step"_s, *texts.step);
    if (texts.payment)
        o.payment = amount(u"--payment"_s, *texts.payment);
    if (texts.roundUp) {
        o.roundUp = amount(u"--round-up"_s, *texts.roundUp);
        if (!(o.roundUp > 0.0))
            fault(u"--round-up"_s, *texts.roundUp,
                  QCoreApplication::translate("mg::planner", "the unit must be above 0."));
    }
    o.adjustLast = texts.adjustLast;
    for (const QString& text : texts.fees) {
        const auto [value, k] = atSign(text);
        const bool atStart = !text.contains(u'@');
        o.fees.push_back({amount(u"--fee"_s, value), atStart ? 0 : count(u"--fee"_s, k, text)});
        if (!atStart && o.fees.back().at == 0)
            fault(u"--fee"_s, text,
                  QCoreApplication::translate("mg::planner",
                                              "instalments are counted from 1; without @K the "
                                              "fee falls at START."));
    }
    if (texts.financedFee)
        o.financedFee = amount(u"--financed-fee"_s, *texts.financedFee);
    static const QRegularExpression chargeRange(u"^([0-9]+)-([0-9]+)(?:/([0-9]+))?$"_s);
    for (const QString& text : texts.charges) {
        const auto [value, range] = atSign(text);
        const QRegularExpressionMatch m = chargeRange.match(range.trimmed());
        if (!text.contains(u'@') || !m.hasMatch())
            fault(
                u"--charge"_s, text,
                QCoreApplication::translate("mg::planner", "write it AMOUNT@K-L or AMOUNT@K-L/S."));
        Charge charge{amount(u"--charge"_s, value), count(u"--charge"_s, m.captured(1), text),
                      count(u"--charge"_s, m.captured(2), text), 1};
        if (m.hasCaptured(3))
            charge.every = count(u"--charge"_s, m.captured(3), text);
        o.charges.push_back(charge);
    }
    for (const QString& text : texts.extras) {
        auto read = readExtraPayment(text, m_rs);
        if (const auto* problem = std::get_if<ExtraProblem>(&read))
            throw TermsError(u"--extra"_s, problem->message);
        o.extras.push_back(std::get<ExtraPayment>(std::move(read)));
    }
    return o;
}

} // namespace mg::planner
