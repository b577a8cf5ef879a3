// Which inputs and terms of the compared loans differ. Each loan's inputs
// are written out as text twice, once in fixed conventions to compare them
// and once in the user's to show them, so that two values are different
// exactly when they would be written differently.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "results/Comparison.h"

#include <QCoreApplication>
#include <functional>

namespace mg::results {
namespace {

using namespace Qt::StringLiterals;

// The conventions a value is written in: the user's, or dot decimals and
// ISO dates for a file.
struct Writing {
    const RegionalSettings& settings;
    bool iso = false;
    Wording wording = Wording::Translated;
    QString say(const char* text) const { return comparisonWord(text, wording); }
    const QLocale& locale() const { return settings.locale(); }
    QString date(double value) const {
        return iso ? date::toQDate(value).toString(Qt::ISODate) : dateToText(value, settings);
    }
    operator const RegionalSettings&() const { return settings; }
};

struct Input {
    const char* title;
    std::function<QString(const planner::LoanDocument&, const Writing&)> text;
};

QString amount(double value, const RegionalSettings& rs) {
    return numberToText(value, rs);
}
QString percent(double value, const RegionalSettings& rs) {
    return numberToText(value, rs) + u" %"_s;
}
QString yesNo(const Writing& rs, bool value) {
    return value ? rs.say(QT_TRANSLATE_NOOP("mg::results", "yes"))
                 : rs.say(QT_TRANSLATE_NOOP("mg::results", "no"));
}
template <typename T, typename Text>
QString optionalText(const Writing& rs, const std::optional<T>& value, Text text) {
    return value ? text(*value) : rs.say(QT_TRANSLATE_NOOP("mg::results", "none"));
}
template <typename List, typename Text>
QString listText(const Writing& rs, const List& list, Text text) {
    if (list.empty())
        return rs.say(QT_TRANSLATE_NOOP("mg::results", "none"));
    QStringList parts;
    for (const auto& item : list)
        parts << text(item);
    return parts.join(u"; "_s);
}
QString solvedOr(const Writing& rs, const planner::LoanDocument& d, planner::Unknown unknown,
                 const QString& text) {
    return d.solveFor == unknown ? rs.say(QT_TRANSLATE_NOOP("mg::results", "solved")) : text;
}

const std::vector<Input>& inputs() {
    using D = planner::LoanDocument;
    using R = Writing;
    static const std::vector<Input> all{
        {QT_TRANSLATE_NOOP("mg::results", "Principal"),
         [](const D& d, const R& rs) {
             return solvedOr(rs, d, planner::Unknown::Principal, amount(d.inputs.principal, rs));
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Term"),
         [](const D& d, const R& rs) {
             return solvedOr(rs, d, planner::Unknown::Months,
                             d.inputs.term ? rs.locale().toString(*d.inputs.term) : u"?"_s);
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Rate"),
         [](const D& d, const R& rs) {
             return solvedOr(rs, d, planner::Unknown::Rate, percent(d.inputs.rate, rs));
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Instalment to solve from"),
         [](const D& d, const R& rs) {
             return d.solveFor ? amount(d.instalment.value_or(0.0), rs)
                               : rs.say(QT_TRANSLATE_NOOP("mg::results", "none"));
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Start date"),
         [](const D& d, const R& rs) { return rs.date(d.inputs.startDate); }},
        {QT_TRANSLATE_NOOP("mg::results", "Frequency"),
         [](const D& d, const R& rs) {
             QString text = frequencyWord(d.options.frequency, rs.wording);
             if (d.options.accelerated)
                 text += u", "_s + rs.say(QT_TRANSLATE_NOOP("mg::results", "accelerated"));
             return text;
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Compounding"),
         [](const D& d, const R&) { return planner::compoundingName(d.options.compounding); }},
        {QT_TRANSLATE_NOOP("mg::results", "First instalment"),
         [](const D& d, const R& rs) {
             return optionalText(rs, d.options.firstPayment,
                                 [&](double date) { return rs.date(date); });
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Day count"),
         [](const D& d, const R&) { return planner::dayCountName(d.options.dayCount); }},
        {QT_TRANSLATE_NOOP("mg::results", "Daily interest"),
         [](const D& d, const R& rs) { return yesNo(rs, d.options.dailyInterest); }},
        {QT_TRANSLATE_NOOP("mg::results", "Rate changes"),
         [](const D& d, const R& rs) {
             return listText(rs, d.options.rateChanges, [&](const planner::RateChange& c) {
                 return rs.say(QT_TRANSLATE_NOOP("mg::results", "%1 from %2"))
                     .arg(percent(c.rate, rs), rs.locale().toString(c.from));
             });
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Keep"),
         [](const D& d, const R& rs) { return keepWord(d.options.keep, rs.wording); }},
        {QT_TRANSLATE_NOOP("mg::results", "Interest only"),
         [](const D& d, const R& rs) { return rs.locale().toString(d.options.interestOnly); }},
        {QT_TRANSLATE_NOOP("mg::results", "Amortised over"),
         [](const D& d, const R& rs) {
             return d.options.amortizeOver == 0
                        ? rs.say(QT_TRANSLATE_NOOP("mg::results", "the term"))
                        : rs.locale().toString(d.options.amortizeOver);
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Balloon"),
         [](const D& d, const R& rs) {
             return optionalText(rs, d.options.balloon, [&](double v) { return amount(v, rs); });
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Repayment"),
         [](const D& d, const R& rs) {
             if (d.options.repayment == planner::Repayment::Annuity)
                 return rs.say(QT_TRANSLATE_NOOP("mg::results", "annuity"));
             return d.options.linearAmount ? rs.say(QT_TRANSLATE_NOOP("mg::results", "linear, %1"))
                                                 .arg(amount(*d.options.linearAmount, rs))
                                           : rs.say(QT_TRANSLATE_NOOP("mg::results", "linear"));
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Step"),
         [](const D& d, const R& rs) {
             return optionalText(rs, d.options.step, [&](double v) { return percent(v, rs); });
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Fixed payment"),
         [](const D& d, const R& rs) {
             return optionalText(rs, d.options.payment, [&](double v) { return amount(v, rs); });
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Round up to"),
         [](const D& d, const R& rs) {
             return d.options.roundUp == 0.0 ? rs.say(QT_TRANSLATE_NOOP("mg::results", "none"))
                                             : amount(d.options.roundUp, rs);
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Last instalment adjusted"),
         [](const D& d, const R& rs) { return yesNo(rs, d.options.adjustLast); }},
        {QT_TRANSLATE_NOOP("mg::results", "Fees"),
         [](const D& d, const R& rs) {
             return listText(rs, d.options.fees, [&](const planner::Fee& f) {
                 return f.at == 0
                            ? rs.say(QT_TRANSLATE_NOOP("mg::results", "%1 at the start"))
                                  .arg(amount(f.amount, rs))
                            : rs.say(QT_TRANSLATE_NOOP("mg::results", "%1 with instalment %2"))
                                  .arg(amount(f.amount, rs), rs.locale().toString(f.at));
             });
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Financed fee"),
         [](const D& d, const R& rs) {
             return d.options.financedFee == 0.0 ? rs.say(QT_TRANSLATE_NOOP("mg::results", "none"))
                                                 : amount(d.options.financedFee, rs);
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Charges"),
         [](const D& d, const R& rs) {
             return listText(rs, d.options.charges, [&](const planner::Charge& c) {
                 return QCoreApplication::translate("mg::results",
                                                    "%1 with instalments %2 to %3, every %4")
                     .arg(amount(c.amount, rs), rs.locale().toString(c.first),
                          rs.locale().toString(c.last), rs.locale().toString(c.every));
             });
         }},
        {QT_TRANSLATE_NOOP("mg::results", "Extra payments"),
         [](const D& d, const R& rs) {
             return listText(rs, d.options.extras,
                             [&](const planner::ExtraPayment& e) { return e.written(rs); });
         }},
    };
    return all;
}

} // namespace

namespace {

std::vector<ComparedInput> differencesOf(const std::vector<ComparedLoan>& loans,
                                         const Writing& writing) {
    static const RegionalSettings plain{QLocale::c()};
    const Writing fixed{plain, true, Wording::English};
    std::vector<ComparedInput> found;
    for (const Input& input : inputs()) {
        QStringList keys;
        QStringList values;
        for (const ComparedLoan& loan : loans) {
            keys << input.text(loan.document, fixed);
            values << input.text(loan.document, writing);
        }
        keys.removeDuplicates();
        if (keys.size() > 1)
            found.push_back({writing.say(input.title), values});
    }
    return found;
}

} // namespace

std::vector<ComparedInput> Comparison::differences(const RegionalSettings& rs,
                                                   Wording wording) const {
    return differencesOf(m_loans, Writing{rs, false, wording});
}

std::vector<ComparedInput> Comparison::plainDifferences() const {
    static const RegionalSettings plain{QLocale::c()};
    return differencesOf(m_loans, Writing{plain, true, Wording::English});
}

} // namespace mg::results
