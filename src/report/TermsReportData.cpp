#include "report/TermsReportData.h"

#include "base/Conversions.h"
#include "results/TermsRows.h"

#include <QCoreApplication>

namespace mg::report {
namespace {

using namespace Qt::StringLiterals;

QString said(const char* text) {
    return QCoreApplication::translate("mg::report", text);
}

QString instalments(int count) {
    return count == 1 ? QCoreApplication::translate("mg::report", "1 instalment")
                      : QCoreApplication::translate("mg::report", "%1 instalments").arg(count);
}

// A report is read, not parsed: the payment interval and the compounding in
// words of the reader's language (the options' own names stay in the files).
const char* frequencyWords(planner::Frequency frequency) {
    using planner::Frequency;
    switch (frequency) {
    case Frequency::Weekly:
        return QT_TRANSLATE_NOOP("mg::report", "weekly");
    case Frequency::Biweekly:
        return QT_TRANSLATE_NOOP("mg::report", "biweekly");
    case Frequency::FourWeekly:
        return QT_TRANSLATE_NOOP("mg::report", "fourweekly");
    case Frequency::SemiMonthly:
        return QT_TRANSLATE_NOOP("mg::report", "semimonthly");
    case Frequency::Monthly:
        return QT_TRANSLATE_NOOP("mg::report", "monthly");
    case Frequency::BiMonthly:
        return QT_TRANSLATE_NOOP("mg::report", "bimonthly");
    case Frequency::Quarterly:
        return QT_TRANSLATE_NOOP("mg::report", "quarterly");
    case Frequency::SemiAnnual:
        return QT_TRANSLATE_NOOP("mg::report", "semiannual");
    case Frequency::Annual:
        return QT_TRANSLATE_NOOP("mg::report", "annual");
    }
    return "";
}

const char* compoundingWords(planner::Compounding compounding) {
    using planner::Compounding;
    switch (compounding) {
    case Compounding::Payment:
        return QT_TRANSLATE_NOOP("mg::report", "payment");
    case Compounding::Annual:
        return QT_TRANSLATE_NOOP("mg::report", "annual");
    case Compounding::SemiAnnual:
        return QT_TRANSLATE_NOOP("mg::report", "semiannual");
    case Compounding::Quarterly:
        return QT_TRANSLATE_NOOP("mg::report", "quarterly");
    case Compounding::Monthly:
        return QT_TRANSLATE_NOOP("mg::report", "monthly");
    case Compounding::Daily:
        return QT_TRANSLATE_NOOP("mg::report", "daily");
    }
    return "";
}

} // namespace

QList<LabelValue> termLabels(const planner::LoanOptions& o, const planner::TermTexts& given) {
    QList<LabelValue> labels;
    if (given.frequency || given.accelerated)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Payments"),
                             o.accelerated
                                 ? QCoreApplication::translate("mg::report", "%1, accelerated")
                                       .arg(said(frequencyWords(o.frequency)))
                                 : said(frequencyWords(o.frequency))};
    if (given.compounding)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Compounding"),
                             said(compoundingWords(o.compounding))};
    if (o.firstPayment)
        labels << LabelValue{QCoreApplication::translate("mg::report", "First payment"),
                             dateToText(*o.firstPayment)};
    if (given.dayCount || o.dailyInterest)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Day count"),
                             o.dailyInterest
                                 ? QCoreApplication::translate("mg::report", "%1, daily interest")
                                       .arg(planner::dayCountName(o.dayCount))
                                 : planner::dayCountName(o.dayCount)};
    if (!o.rateChanges.empty()) {
        QStringList changes;
        for (const planner::RateChange& change : o.rateChanges)
            changes << QCoreApplication::translate("mg::report", "%1 % from %2")
                           .arg(numberToText(change.rate))
                           .arg(change.from);
        labels << LabelValue{QCoreApplication::translate("mg::report", "Rate changes"),
                             changes.join(u", "_s)};
    }
    if (!o.rateChanges.empty() || !o.extras.empty())
        labels << LabelValue{
            QCoreApplication::translate("mg::report", "Keep"),
            o.keep == planner::Keep::Term
                ? QCoreApplication::translate("mg::report", "the term (the instalment changes)")
                : QCoreApplication::translate("mg::report", "the instalment (the term moves)")};
    if (o.interestOnly > 0)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Interest only"),
                             instalments(o.interestOnly)};
    if (o.amortizeOver > 0)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Amortised over"),
                             instalments(o.amortizeOver)};
    if (o.balloon)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Balloon"),
                             amountText(*o.balloon)};
    if (o.repayment == planner::Repayment::Linear)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Repayment"),
                             o.linearAmount
                                 ? QCoreApplication::translate("mg::report", "linear, %1 each")
                                       .arg(amountText(*o.linearAmount))
                                 : QCoreApplication::translate("mg::report", "linear")};
    if (o.step)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Yearly step"),
                             numberToText(*o.step) + u" %"_s};
    if (o.payment)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Payment"),
                             amountText(*o.payment)};
    if (o.roundUp > 0.0)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Rounded up to"),
                             numberToText(o.roundUp)};
    if (o.adjustLast)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Last instalment"),
                             QCoreApplication::translate("mg::report", "what is owed")};
    if (!o.fees.empty()) {
        QStringList fees;
        for (const planner::Fee& fee : o.fees)
            fees << (fee.at == 0 ? QCoreApplication::translate("mg::report", "%1 at start")
                                       .arg(amountText(fee.amount))
                                 : QCoreApplication::translate("mg::report", "%1 with %2")
                                       .arg(amountText(fee.amount))
                                       .arg(fee.at));
        labels << LabelValue{QCoreApplication::translate("mg::report", "Fees"), fees.join(u", "_s)};
    }
    if (o.financedFee > 0.0)
        labels << LabelValue{QCoreApplication::translate("mg::report", "Financed fee"),
                             amountText(o.financedFee)};
    if (!o.charges.empty()) {
        QStringList charges;
        for (const planner::Charge& c : o.charges)
            charges << (c.every > 1
                            ? QCoreApplication::translate("mg::report", "%1 with %2-%3 every %4")
                                  .arg(amountText(c.amount))
                                  .arg(c.first)
                                  .arg(c.last)
                                  .arg(c.every)
                            : QCoreApplication::translate("mg::report", "%1 with %2-%3")
                                  .arg(amountText(c.amount))
                                  .arg(c.first)
                                  .arg(c.last));
        labels << LabelValue{QCoreApplication::translate("mg::report", "Charges"),
                             charges.join(u", "_s)};
    }
    if (!o.extras.empty()) {
        QStringList written;
        for (const planner::ExtraPayment& extra : o.extras)
            written << (extra.text.isEmpty() ? extra.written() : extra.text);
        labels << LabelValue{QCoreApplication::translate("mg::report", "Extra payments"),
                             written.join(u", "_s)};
    }
    return labels;
}

void addCost(ReportData& data, const planner::Cost& cost) {
    if (cost.apr.percent)
        data.results << LabelValue{QCoreApplication::translate("mg::report", "APR"),
                                   results::percentText(*cost.apr.percent)};
    if (cost.aprc.percent)
        data.results << LabelValue{QCoreApplication::translate("mg::report", "APRC"),
                                   results::percentText(*cost.aprc.percent)};
    if (cost.effectiveRate)
        data.results << LabelValue{QCoreApplication::translate("mg::report", "Effective rate"),
                                   results::percentText(*cost.effectiveRate)};
    data.results << LabelValue{QCoreApplication::translate("mg::report", "Total cost of credit"),
                               amountText(cost.totalCostOfCredit)}
                 << LabelValue{QCoreApplication::translate("mg::report", "Total payable"),
                               amountText(cost.totalPayable)}
                 << LabelValue{QCoreApplication::translate("mg::report", "Amount financed"),
                               amountText(cost.amountFinanced)};
}

ReportData reportOfTerms(const planner::TermsPlanner& planner, const planner::TermsPlan& plan,
                         const planner::Cost& cost, const planner::TermTexts& given,
                         std::optional<planner::Solved> solved) {
    const planner::LoanInputs& in = planner.inputs();
    const auto mark = [&](planner::Unknown input, const QString& text) {
        return solved && solved->input == input
                   ? QCoreApplication::translate("mg::report", "%1 (solved)").arg(text)
                   : text;
    };
    ReportData data;
    data.locale = RegionalSettings::current().locale();
    data.title = QCoreApplication::translate("mg::report", "Loan Schedule");
    data.inputs = {
        {QCoreApplication::translate("mg::report", "Principal amount"),
         mark(planner::Unknown::Principal, amountText(in.principal))},
        {QCoreApplication::translate("mg::report", "Term"),
         in.term ? mark(planner::Unknown::Months, instalments(*in.term))
                 : QCoreApplication::translate("mg::report", "until repaid")},
        {QCoreApplication::translate("mg::report", "Annual interest rate"),
         numberToText(in.rate) + u" %"_s},
        {QCoreApplication::translate("mg::report", "Start date"), dateToText(in.startDate)},
    };
    data.inputs << termLabels(planner.options(), given);
    data.results = {
        {QCoreApplication::translate("mg::report", "Instalment"), amountText(plan.instalment)},
        {QCoreApplication::translate("mg::report", "Instalments"),
         QString::number(plan.rows.size())},
        {QCoreApplication::translate("mg::report", "End date"), dateToText(plan.endDate)},
        {QCoreApplication::translate("mg::report", "Total principal"),
         amountText(plan.totals.principal)},
        {QCoreApplication::translate("mg::report", "Total interest"),
         amountText(plan.totals.interest)},
    };
    if (plan.totals.charges != 0.0)
        data.results << LabelValue{QCoreApplication::translate("mg::report", "Total charges"),
                                   amountText(plan.totals.charges)};
    if (plan.totals.extra != 0.0)
        data.results << LabelValue{
            QCoreApplication::translate("mg::report", "Total extra payments"),
            amountText(plan.totals.extra)};
    addCost(data, cost);

    data.chart = chart::chartOfTerms(plan);
    data.chart.locale = data.locale;
    const std::vector<results::TermsColumn> columns = results::termsColumns(plan);
    for (const results::TermsColumn column : columns) {
        data.table.titles << QString::fromLatin1(results::termsColumnTitle(column));
        data.table.numeric << (column != results::TermsColumn::Date);
    }
    const auto count = static_cast<int>(plan.rows.size()) + 1;
    data.table.rows.reserve(count);
    for (int row = 0; row < count; ++row) {
        QStringList cells;
        for (const results::TermsColumn column : columns) {
            const std::optional<double> value = results::termsValue(plan, row, column);
            const bool amount =
                column != results::TermsColumn::Number && column != results::TermsColumn::Date;
            // The totals row leaves the opening balance blank, as the plan's does.
            const bool blank =
                !value || (row == count - 1 && column == results::TermsColumn::Opening);
            cells << (blank    ? QString()
                      : amount ? amountText(*value)
                               : results::termsCell(plan, row, column).text());
        }
        data.table.rows << cells;
    }
    data.table.hasTotalsRow = true;
    return data;
}

} // namespace mg::report
