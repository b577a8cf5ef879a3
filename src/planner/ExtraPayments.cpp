#include "planner/ExtraPayments.h"

#include "base/Conversions.h"
#include "base/Failure.h"
#include "engine/clsSchedule.h"

#include <QCoreApplication>
#include <limits>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

// An instalment number written in ASCII digits; numbers beyond int read as
// the largest int, which no loan reaches.
std::optional<int> instalmentNumber(QStringView text) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : std::numeric_limits<int>::max();
}

QString named(const ExtraPayment& extra, const RegionalSettings& rs) {
    return QCoreApplication::translate("mg::planner", "Extra payment \"%1\"")
        .arg(extra.text.isEmpty() ? extra.written(rs) : extra.text);
}

ExtraProblem problem(const ExtraPayment& extra, const RegionalSettings& rs, const QString& why) {
    return {QCoreApplication::translate("mg::planner", "%1: %2").arg(named(extra, rs), why)};
}

} // namespace

QString ExtraPayment::written(const RegionalSettings& rs) const {
    QString text = numberToText(amount, rs) + u'@' + QString::number(first);
    if (last != first)
        text += u'-' + QString::number(last);
    return text;
}

std::variant<ExtraPayment, ExtraProblem> readExtraPayment(const QString& text,
                                                          const RegionalSettings& rs) {
    ExtraPayment extra;
    extra.text = text;
    const qsizetype at = text.lastIndexOf(u'@');
    const auto shape = [&] {
        return ExtraProblem{
            QCoreApplication::translate("mg::planner", "%1 must be written AMOUNT@K or AMOUNT@K-L.")
                .arg(named(extra, rs))};
    };
    if (at < 0)
        return shape();
    const QString amount = text.left(at);
    const QStringView range = QStringView(text).mid(at + 1);
    const qsizetype dash = range.indexOf(u'-');
    const std::optional<int> first = instalmentNumber(dash < 0 ? range : range.left(dash));
    const std::optional<int> last = dash < 0 ? first : instalmentNumber(range.mid(dash + 1));
    if (!first || !last)
        return shape();
    extra.first = *first;
    extra.last = *last;
    if (!isNumeric(amount, rs))
        return problem(
            extra, rs,
            QCoreApplication::translate("mg::planner", "the amount must be numeric entry."));
    try {
        extra.amount = engine::roundToCents(textToNumber(amount, rs));
    } catch (const Failure&) {
        return problem(extra, rs,
                       QCoreApplication::translate("mg::planner", "the amount is too large."));
    }
    if (!(extra.amount > 0.0))
        return problem(
            extra, rs,
            QCoreApplication::translate("mg::planner", "the amount must be more than 0."));
    if (extra.first < 1)
        return problem(
            extra, rs,
            QCoreApplication::translate("mg::planner", "instalments are counted from 1."));
    if (extra.first > extra.last)
        return problem(extra, rs,
                       QCoreApplication::translate("mg::planner",
                                                   "its first instalment comes after its last."));
    return extra;
}

std::optional<ExtraProblem> extraProblem(const ExtraPayment& extra, const LoanTerms& terms,
                                         const RegionalSettings& rs) {
    if (!(extra.amount > 0.0) || engine::roundToCents(extra.amount) != extra.amount)
        return problem(extra, rs,
                       QCoreApplication::translate(
                           "mg::planner", "the amount must be more than 0, in whole cents."));
    if (extra.first < 1)
        return problem(
            extra, rs,
            QCoreApplication::translate("mg::planner", "instalments are counted from 1."));
    if (extra.first > extra.last)
        return problem(extra, rs,
                       QCoreApplication::translate("mg::planner",
                                                   "its first instalment comes after its last."));
    if (extra.last > terms.months)
        return problem(
            extra, rs,
            terms.months < 1
                ? QCoreApplication::translate("mg::planner", "the loan has no instalments.")
                : QCoreApplication::translate("mg::planner", "the loan has only %1 instalments.")
                      .arg(terms.months));
    if (!(terms.principal > 0.0))
        return problem(extra, rs,
                       QCoreApplication::translate(
                           "mg::planner", "extra payments need a principal amount above 0."));
    return std::nullopt;
}

std::optional<ExtraProblem> firstExtraProblem(const ExtraPayments& extras, const LoanTerms& terms,
                                              const RegionalSettings& rs) {
    for (const ExtraPayment& extra : extras)
        if (std::optional<ExtraProblem> found = extraProblem(extra, terms, rs))
            return found;
    return std::nullopt;
}

void extraPerInstalment(const ExtraPayments& extras, int months,
                        std::vector<double>& perInstalment) {
    perInstalment.assign(static_cast<std::size_t>(std::max(months, 0)) + 1, 0.0);
    for (const ExtraPayment& extra : extras) {
        if (extra.first < 1 || extra.last > months || extra.first > extra.last)
            throw failures::invalidCall();
        for (int k = extra.first; k <= extra.last; ++k)
            perInstalment[static_cast<std::size_t>(k)] += extra.amount;
    }
    // Sums of cents carry binary noise; each instalment's extra is an amount
    // in cents again, as if typed as one.
    for (double& amount : perInstalment)
        if (amount != 0.0)
            amount = engine::roundToCents(amount);
}

} // namespace mg::planner
