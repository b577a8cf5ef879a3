#include "cli/LoanFileInputs.h"

#include "base/DateValue.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace mg::cli {
namespace {

using namespace Qt::StringLiterals;

// The shortest digits that read back as the same number, with the user's
// decimal separator and no group separators.
QString numberText(double value, const RegionalSettings& rs) {
    if (value == std::trunc(value) && std::abs(value) < 1e17)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    text.replace(u'.', rs.decimalSeparator());
    return text;
}

QString dayText(double dateValue) {
    const QDate day = date::toQDate(dateValue);
    return u"%1-%2-%3"_s.arg(day.year(), 4, 10, QChar(u'0'))
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'));
}

planner::TermTexts termTextsOf(const planner::LoanOptions& o, const RegionalSettings& rs) {
    const planner::LoanOptions defaults;
    const auto number = [&rs](double value) { return numberText(value, rs); };
    planner::TermTexts t;
    if (o.frequency != defaults.frequency)
        t.frequency = planner::frequencyName(o.frequency);
    t.accelerated = o.accelerated;
    if (o.compounding != defaults.compounding)
        t.compounding = planner::compoundingName(o.compounding);
    if (o.firstPayment)
        t.firstPayment = dayText(*o.firstPayment);
    if (o.dayCount != defaults.dayCount)
        t.dayCount = planner::dayCountName(o.dayCount);
    t.dailyInterest = o.dailyInterest;
    for (const planner::RateChange& change : o.rateChanges)
        t.rateChanges << number(change.rate) + u'@' + QString::number(change.from);
    if (o.interestOnly != 0)
        t.interestOnly = QString::number(o.interestOnly);
    if (o.amortizeOver != 0)
        t.amortizeOver = QString::number(o.amortizeOver);
    if (o.balloon)
        t.balloon = number(*o.balloon);
    if (o.repayment == planner::Repayment::Linear)
        t.repayment = o.linearAmount ? u"linear:"_s + number(*o.linearAmount) : u"linear"_s;
    if (o.step)
        t.step = number(*o.step);
    if (o.payment)
        t.payment = number(*o.payment);
    if (o.roundUp != 0.0)
        t.roundUp = number(o.roundUp);
    t.adjustLast = o.adjustLast;
    for (const planner::Fee& fee : o.fees)
        t.fees << (fee.at == 0 ? number(fee.amount)
                               : number(fee.amount) + u'@' + QString::number(fee.at));
    if (o.financedFee != 0.0)
        t.financedFee = number(o.financedFee);
    for (const planner::Charge& c : o.charges)
        t.charges << u"%1@%2-%3/%4"_s.arg(number(c.amount)).arg(c.first).arg(c.last).arg(c.every);
    return t;
}

} // namespace

std::variant<ScheduleCommand::Inputs, ScheduleCommand::Stop>
inputsOfLoan(const planner::LoanDocument& document, const RegionalSettings& rs) {
    using planner::Unknown;
    const planner::LoanInputs& in = document.inputs;
    const planner::LoanOptions& o = document.options;
    const std::optional<Unknown>& unknown = document.solveFor;
    if (unknown && !document.instalment)
        return ScheduleCommand::Stop{
            ScheduleCommand::kBadInput,
            QCoreApplication::translate("mg::cli", "solve.for needs solve.instalment, the "
                                                   "instalment to solve from.")};
    const bool fixedInstalment =
        o.payment || (o.repayment == planner::Repayment::Linear && o.linearAmount);
    if (!in.term && unknown != Unknown::Months && (unknown || !fixedInstalment))
        return ScheduleCommand::Stop{
            ScheduleCommand::kBadInput,
            QCoreApplication::translate(
                "mg::cli", "loan.term is null, a loan that runs until it is repaid: that needs "
                           "terms.payment or terms.linearAmount, and no solve.")};

    const auto given = [&](Unknown which, const QString& text) {
        return unknown == which ? u"?"_s : text;
    };
    ScheduleCommand::Inputs inputs;
    inputs.principal = given(Unknown::Principal, numberText(in.principal, rs));
    inputs.months = given(Unknown::Months, in.term ? QString::number(*in.term) : u"?"_s);
    inputs.rate = given(Unknown::Rate, numberText(in.rate, rs));
    inputs.start = dayText(in.startDate);
    for (const planner::ExtraPayment& extra : o.extras) {
        QString text = numberText(extra.amount, rs) + u'@' + QString::number(extra.first);
        if (extra.last != extra.first)
            text += u'-' + QString::number(extra.last);
        inputs.extras << text;
    }
    // As on the command line, "emi" is the rule when none is given.
    if (o.keep != planner::Keep::Emi)
        inputs.keep = planner::keepName(o.keep);
    if (unknown)
        inputs.emi = numberText(*document.instalment, rs);
    inputs.terms = termTextsOf(o, rs);
    return inputs;
}

} // namespace mg::cli
