#include "cli/TermsReport.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "report/PdfReport.h"
#include "report/TermsReportData.h"
#include "results/ResultsText.h"
#include "results/TermsRows.h"
#include "workbook/Workbook.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace mg::cli {
namespace {

using namespace Qt::StringLiterals;
using results::TermsColumn;

QString isoDate(double dateValue) {
    return date::toQDate(dateValue).toString(Qt::ISODate);
}

// Dot decimals, no grouping: a script reads them the same everywhere.
QString plain(double value) {
    static const RegionalSettings settings{QLocale::c()};
    return numberToText(value, settings);
}

QJsonValue optionalNumber(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

TermsReport::TermsReport(const planner::TermsPlanner& planner, const planner::TermsPlan& plan,
                         const planner::Cost* cost, planner::TermTexts given,
                         std::optional<planner::Solved> solved)
    : m_planner(planner), m_plan(plan), m_cost(cost), m_given(std::move(given)), m_solved(solved) {}

std::optional<QString> TermsReport::costFailure(const planner::Cost& cost) {
    if (!cost.apr.percent)
        return QCoreApplication::translate("mg::cli", "The APR cannot be worked out: %1.")
            .arg(cost.apr.failure);
    if (!cost.aprc.percent)
        return QCoreApplication::translate("mg::cli", "The APRC cannot be worked out: %1.")
            .arg(cost.aprc.failure);
    return std::nullopt;
}

QJsonObject TermsReport::costJson(const planner::Cost& cost) {
    return QJsonObject{
        {u"apr"_s, optionalNumber(cost.apr.percent)},
        {u"aprc"_s, optionalNumber(cost.aprc.percent)},
        {u"effectiveRate"_s, optionalNumber(cost.effectiveRate)},
        {u"totalCostOfCredit"_s, cost.totalCostOfCredit},
        {u"totalPayable"_s, cost.totalPayable},
        {u"amountFinanced"_s, cost.amountFinanced},
    };
}

QStringList TermsReport::costCsv(const planner::Cost& cost) {
    QStringList lines;
    const auto rate = [&](const char* label, const std::optional<double>& value) {
        if (value)
            lines << QString::fromLatin1(label) + u',' +
                         QString::number(*value, 'g', std::numeric_limits<double>::max_digits10);
    };
    rate("APR:", cost.apr.percent);
    rate("APRC:", cost.aprc.percent);
    rate("Effective Rate:", cost.effectiveRate);
    lines << u"Total Cost of Credit:,"_s + plain(cost.totalCostOfCredit)
          << u"Total Payable:,"_s + plain(cost.totalPayable)
          << u"Amount Financed:,"_s + plain(cost.amountFinanced);
    return lines;
}

QByteArray TermsReport::render(ScheduleReport::Format format) const {
    switch (format) {
    case ScheduleReport::Format::Text:
        return text().toUtf8();
    case ScheduleReport::Format::Csv:
        return csv().toUtf8();
    case ScheduleReport::Format::Json:
        return json().toUtf8();
    case ScheduleReport::Format::Pdf: {
        const planner::Cost none;
        return report::pdfReport(
            report::reportOfTerms(m_planner, m_plan, m_cost ? *m_cost : none, m_given, m_solved));
    }
    case ScheduleReport::Format::Xlsx: {
        results::ListViewData grid;
        results::fillTermsGrid(m_plan, grid);
        return workbook::xlsxFile(workbook::workbookOfTerms(m_planner, m_plan, m_cost, m_solved),
                                  grid);
    }
    }
    return {};
}

QString TermsReport::text() const {
    results::ListViewData grid;
    results::fillTermsGrid(m_plan, grid);
    return results::resultsText(m_plan.instalment, dateToText(m_plan.endDate), grid, nullptr,
                                m_solved, u"\n"_s,
                                m_cost ? results::costLines(*m_cost) : QStringList());
}

QString TermsReport::csv() const {
    // No field can hold a comma, a quote or a line break, so none is quoted.
    const std::vector<TermsColumn> columns = results::termsColumns(m_plan);
    QStringList lines;
    QStringList titles;
    for (const TermsColumn column : columns)
        titles << QString::fromLatin1(results::termsColumnTitle(column));
    lines << titles.join(u',');
    const auto count = static_cast<int>(m_plan.rows.size()) + 1;
    for (int row = 0; row < count; ++row) {
        QStringList fields;
        for (const TermsColumn column : columns) {
            const std::optional<double> value = results::termsValue(m_plan, row, column);
            fields << (!value                        ? QString()
                       : column == TermsColumn::Date ? isoDate(*value)
                                                     : plain(*value));
        }
        lines << fields.join(u',');
    }
    if (m_cost)
        lines << QString() << costCsv(*m_cost);
    return lines.join(u'\n') + u'\n';
}

QJsonObject TermsReport::inputsJson() const {
    const planner::LoanInputs& in = m_planner.inputs();
    const planner::LoanOptions& o = m_planner.options();
    const planner::TermTexts& g = m_given;
    QJsonObject inputs{
        {u"principal"_s, in.principal},
        {u"term"_s, in.term ? QJsonValue(*in.term) : QJsonValue(QJsonValue::Null)},
        {u"rate"_s, in.rate},
        {u"startDate"_s, isoDate(in.startDate)},
    };
    if (g.frequency)
        inputs.insert(u"frequency"_s, planner::frequencyName(o.frequency));
    if (g.accelerated)
        inputs.insert(u"accelerated"_s, true);
    if (g.compounding)
        inputs.insert(u"compounding"_s, planner::compoundingName(o.compounding));
    if (o.firstPayment)
        inputs.insert(u"firstPayment"_s, isoDate(*o.firstPayment));
    if (g.dayCount)
        inputs.insert(u"dayCount"_s, planner::dayCountName(o.dayCount));
    if (g.dailyInterest)
        inputs.insert(u"dailyInterest"_s, true);
    if (!o.rateChanges.empty()) {
        QJsonArray changes;
        for (const planner::RateChange& change : o.rateChanges)
            changes.append(QJsonObject{{u"rate"_s, change.rate}, {u"from"_s, change.from}});
        inputs.insert(u"rateChanges"_s, changes);
    }
    if (g.keep)
        inputs.insert(u"keep"_s, planner::keepName(o.keep));
    if (g.interestOnly)
        inputs.insert(u"interestOnly"_s, o.interestOnly);
    if (g.amortizeOver)
        inputs.insert(u"amortizeOver"_s, o.amortizeOver);
    if (o.balloon)
        inputs.insert(u"balloon"_s, *o.balloon);
    if (g.repayment) {
        inputs.insert(u"repayment"_s,
                      o.repayment == planner::Repayment::Linear ? u"linear"_s : u"annuity"_s);
        if (o.linearAmount)
            inputs.insert(u"linearAmount"_s, *o.linearAmount);
    }
    if (o.step)
        inputs.insert(u"step"_s, *o.step);
    if (o.payment)
        inputs.insert(u"payment"_s, *o.payment);
    if (g.roundUp)
        inputs.insert(u"roundUp"_s, o.roundUp);
    if (g.adjustLast)
        inputs.insert(u"adjustLast"_s, true);
    if (!o.fees.empty()) {
        QJsonArray fees;
        for (const planner::Fee& fee : o.fees)
            fees.append(QJsonObject{
                {u"amount"_s, fee.amount},
                {u"at"_s, fee.at == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(fee.at)}});
        inputs.insert(u"fees"_s, fees);
    }
    if (g.financedFee)
        inputs.insert(u"financedFee"_s, o.financedFee);
    if (!o.charges.empty()) {
        QJsonArray charges;
        for (const planner::Charge& c : o.charges)
            charges.append(QJsonObject{{u"amount"_s, c.amount},
                                       {u"first"_s, c.first},
                                       {u"last"_s, c.last},
                                       {u"every"_s, c.every}});
        inputs.insert(u"charges"_s, charges);
    }
    if (!o.extras.empty()) {
        QJsonArray extras;
        for (const planner::ExtraPayment& extra : o.extras)
            extras.append(QJsonObject{
                {u"amount"_s, extra.amount}, {u"first"_s, extra.first}, {u"last"_s, extra.last}});
        inputs.insert(u"extraPayments"_s, extras);
    }
    return inputs;
}

QString TermsReport::json() const {
    const bool extras = m_plan.totals.extra != 0.0;
    QJsonArray rows;
    for (const planner::TermsRow& row : m_plan.rows) {
        QJsonObject r{
            {u"number"_s, row.number},
            {u"date"_s, isoDate(row.date)},
            {u"rate"_s, row.rate},
            {u"openingBalance"_s, row.opening},
            {u"principalAmount"_s, row.principal},
            {u"interestAmount"_s, row.interest},
            {u"charges"_s, row.charges},
            {u"payment"_s, row.payment},
            {u"closingBalance"_s, row.closing},
        };
        if (extras)
            r.insert(u"extraPayment"_s, row.extra);
        rows.append(r);
    }
    QJsonObject totals{
        {u"number"_s, QJsonValue(QJsonValue::Null)},
        {u"date"_s, QJsonValue(QJsonValue::Null)},
        {u"openingBalance"_s, 0.0},
        {u"principalAmount"_s, m_plan.totals.principal},
        {u"interestAmount"_s, m_plan.totals.interest},
        {u"charges"_s, m_plan.totals.charges},
        {u"payment"_s, m_plan.totals.payment},
        {u"closingBalance"_s, m_plan.totals.paid},
    };
    if (extras)
        totals.insert(u"extraPayment"_s, m_plan.totals.extra);
    rows.append(totals);

    QJsonObject root{
        {u"inputs"_s, inputsJson()},
        {u"emi"_s, m_plan.instalment},
        {u"endDate"_s, isoDate(m_plan.endDate)},
        {u"rows"_s, rows},
    };
    if (m_cost)
        root.insert(u"cost"_s, costJson(*m_cost));
    if (m_solved)
        root.insert(u"solved"_s, QJsonObject{{u"input"_s, planner::unknownName(m_solved->input)},
                                             {u"value"_s, m_solved->value}});
    QString text = QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

} // namespace mg::cli
