#include "report/TermsReportData.h"

#include "base/Conversions.h"
#include "results/TermsRows.h"

namespace mg::report {
namespace {

using namespace Qt::StringLiterals;

QString instalments(int count) {
    return count == 1 ? u"1 instalment"_s : u"%1 instalments"_s.arg(count);
}

} // namespace

QList<LabelValue> termLabels(const planner::LoanOptions& o, const planner::TermTexts& given) {
    QList<LabelValue> labels;
    if (given.frequency || given.accelerated)
        labels << LabelValue{u"Payments"_s, planner::frequencyName(o.frequency) +
                                                (o.accelerated ? u", accelerated"_s : QString())};
    if (given.compounding)
        labels << LabelValue{u"Compounding"_s, planner::compoundingName(o.compounding)};
    if (o.firstPayment)
        labels << LabelValue{u"First payment"_s, dateToText(*o.firstPayment)};
    if (given.dayCount || o.dailyInterest)
        labels << LabelValue{u"Day count"_s,
                             planner::dayCountName(o.dayCount) +
                                 (o.dailyInterest ? u", daily interest"_s : QString())};
    if (!o.rateChanges.empty()) {
        QStringList changes;
        for (const planner::RateChange& change : o.rateChanges)
            changes << u"%1 % from %2"_s.arg(numberToText(change.rate)).arg(change.from);
        labels << LabelValue{u"Rate changes"_s, changes.join(u", "_s)};
    }
    if (!o.rateChanges.empty() || !o.extras.empty())
        labels << LabelValue{u"Keep"_s, o.keep == planner::Keep::Term
                                            ? u"the term (the instalment changes)"_s
                                            : u"the instalment (the term moves)"_s};
    if (o.interestOnly > 0)
        labels << LabelValue{u"Interest only"_s, instalments(o.interestOnly)};
    if (o.amortizeOver > 0)
        labels << LabelValue{u"Amortised over"_s, instalments(o.amortizeOver)};
    if (o.balloon)
        labels << LabelValue{u"Balloon"_s, amountText(*o.balloon)};
    if (o.repayment == planner::Repayment::Linear)
        labels << LabelValue{u"Repayment"_s,
                             o.linearAmount ? u"linear, %1 each"_s.arg(amountText(*o.linearAmount))
                                            : u"linear"_s};
    if (o.step)
        labels << LabelValue{u"Yearly step"_s, numberToText(*o.step) + u" %"_s};
    if (o.payment)
        labels << LabelValue{u"Payment"_s, amountText(*o.payment)};
    if (o.roundUp > 0.0)
        labels << LabelValue{u"Rounded up to"_s, numberToText(o.roundUp)};
    if (o.adjustLast)
        labels << LabelValue{u"Last instalment"_s, u"what is owed"_s};
    if (!o.fees.empty()) {
        QStringList fees;
        for (const planner::Fee& fee : o.fees)
            fees << (fee.at == 0 ? u"%1 at start"_s.arg(amountText(fee.amount))
                                 : u"%1 with %2"_s.arg(amountText(fee.amount)).arg(fee.at));
        labels << LabelValue{u"Fees"_s, fees.join(u", "_s)};
    }
    if (o.financedFee > 0.0)
        labels << LabelValue{u"Financed fee"_s, amountText(o.financedFee)};
    if (!o.charges.empty()) {
        QStringList charges;
        for (const planner::Charge& c : o.charges)
            charges << u"%1 with %2-%3%4"_s.arg(amountText(c.amount))
                           .arg(c.first)
                           .arg(c.last)
                           .arg(c.every > 1 ? u" every %1"_s.arg(c.every) : QString());
        labels << LabelValue{u"Charges"_s, charges.join(u", "_s)};
    }
    if (!o.extras.empty()) {
        QStringList written;
        for (const planner::ExtraPayment& extra : o.extras)
            written << (extra.text.isEmpty() ? extra.written() : extra.text);
        labels << LabelValue{u"Extra payments"_s, written.join(u", "_s)};
    }
    return labels;
}

void addCost(ReportData& data, const planner::Cost& cost) {
    if (cost.apr.percent)
        data.results << LabelValue{u"APR"_s, results::percentText(*cost.apr.percent)};
    if (cost.aprc.percent)
        data.results << LabelValue{u"APRC"_s, results::percentText(*cost.aprc.percent)};
    if (cost.effectiveRate)
        data.results << LabelValue{u"Effective rate"_s, results::percentText(*cost.effectiveRate)};
    data.results << LabelValue{u"Total cost of credit"_s, amountText(cost.totalCostOfCredit)}
                 << LabelValue{u"Total payable"_s, amountText(cost.totalPayable)}
                 << LabelValue{u"Amount financed"_s, amountText(cost.amountFinanced)};
}

ReportData reportOfTerms(const planner::TermsPlanner& planner, const planner::TermsPlan& plan,
                         const planner::Cost& cost, const planner::TermTexts& given,
                         std::optional<planner::Solved> solved) {
    const planner::LoanInputs& in = planner.inputs();
    const auto mark = [&](planner::Unknown input, const QString& text) {
        return solved && solved->input == input ? text + u" (solved)"_s : text;
    };
    ReportData data;
    data.locale = RegionalSettings::current().locale();
    data.title = u"Loan Schedule"_s;
    data.inputs = {
        {u"Principal amount"_s, mark(planner::Unknown::Principal, amountText(in.principal))},
        {u"Term"_s,
         in.term ? mark(planner::Unknown::Months, instalments(*in.term)) : u"until repaid"_s},
        {u"Annual interest rate"_s, numberToText(in.rate) + u" %"_s},
        {u"Start date"_s, dateToText(in.startDate)},
    };
    data.inputs << termLabels(planner.options(), given);
    data.results = {
        {u"Instalment"_s, amountText(plan.instalment)},
        {u"Instalments"_s, QString::number(plan.rows.size())},
        {u"End date"_s, dateToText(plan.endDate)},
        {u"Total principal"_s, amountText(plan.totals.principal)},
        {u"Total interest"_s, amountText(plan.totals.interest)},
    };
    if (plan.totals.charges != 0.0)
        data.results << LabelValue{u"Total charges"_s, amountText(plan.totals.charges)};
    if (plan.totals.extra != 0.0)
        data.results << LabelValue{u"Total extra payments"_s, amountText(plan.totals.extra)};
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
