#include "cli/ScheduleReport.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "cli/TermsReport.h"
#include "report/PdfReport.h"
#include "report/ReportData.h"
#include "report/TermsReportData.h"
#include "results/ListViewData.h"
#include "results/PlanRows.h"
#include "results/ResultsText.h"
#include "results/ScheduleRows.h"
#include "results/TermsRows.h"
#include "workbook/Workbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

namespace mg::cli {
namespace {

using namespace Qt::StringLiterals;

const engine::ScheduleCollection& scheduleOf(const engine::clsLoanCalculator& calculator) {
    const engine::ScheduleCollectionRef schedule = calculator.getScheduleData();
    if (!schedule)
        throw failures::objectNotSet();
    return *schedule;
}

QString isoDate(double dateValue) {
    return date::toQDate(dateValue).toString(Qt::ISODate);
}

// Scripts read numbers the same way on every machine: dot decimals, no grouping.
const RegionalSettings& plainNumbers() {
    static const RegionalSettings settings{QLocale::c()};
    return settings;
}

QString plain(double value) {
    return numberToText(value, plainNumbers());
}

// A row's payment: its principal and interest, in cents.
double paymentOf(double principal, double interest) {
    return engine::roundToCents(principal + interest);
}

} // namespace

std::optional<ScheduleReport::Format> ScheduleReport::formatNamed(const QString& name) {
    if (name == u"text")
        return Format::Text;
    if (name == u"csv")
        return Format::Csv;
    if (name == u"json")
        return Format::Json;
    if (name == u"pdf")
        return Format::Pdf;
    if (name == u"xlsx")
        return Format::Xlsx;
    return std::nullopt;
}

ScheduleReport::ScheduleReport(const engine::clsLoanCalculator& calculator,
                               const planner::LoanPlanner* planner, const planner::Plan* plan,
                               planner::ExtraPayments extras, std::optional<planner::Solved> solved,
                               std::optional<planner::Cost> cost)
    : m_calculator(calculator), m_planner(planner), m_plan(plan), m_extras(std::move(extras)),
      m_solved(solved), m_cost(std::move(cost)) {}

QByteArray ScheduleReport::render(Format format) const {
    switch (format) {
    case Format::Text:
        return text().toUtf8();
    case Format::Csv:
        return csv().toUtf8();
    case Format::Json:
        return json().toUtf8();
    case Format::Pdf:
        return pdf();
    case Format::Xlsx:
        return xlsx();
    }
    return {};
}

void ScheduleReport::fillGrid(results::ListViewData& grid) const {
    if (m_plan) {
        results::addPlanColumns(grid);
        results::fillPlanRows(*m_plan, grid);
    } else {
        results::addResultsColumns(grid);
        results::fillScheduleRows(scheduleOf(m_calculator), grid);
    }
}

QString ScheduleReport::text() const {
    // The same grid rows and the same layout as the saved file, so what the
    // terminal shows lines up exactly as the file would.
    results::ListViewData grid;
    fillGrid(grid);
    return results::resultsText(m_calculator.getEMIAmount(), m_calculator.getEndDate(), grid,
                                m_plan, m_solved, u"\n"_s,
                                m_cost ? results::costLines(*m_cost) : QStringList());
}

QString ScheduleReport::csv() const {
    // No field can hold a comma, a quote or a line break, so none is quoted.
    QStringList lines;
    if (m_plan) {
        QStringList titles;
        for (const char* title : results::kPlanColumnTitles)
            titles << QString::fromLatin1(title);
        lines << titles.join(u',');
        for (const planner::PlanRow& row : m_plan->rows)
            lines << QStringList{QString::number(row.number), isoDate(row.date),
                                 plain(row.opening),          plain(row.principal),
                                 plain(row.interest),         plain(row.extra),
                                 plain(row.closing)}
                         .join(u',');
        lines << QStringList{QString(),
                             QString(),
                             plain(0.0),
                             plain(m_plan->totals.principal),
                             plain(m_plan->totals.interest),
                             plain(m_plan->totals.extra),
                             plain(m_plan->totals.paid)}
                     .join(u',');
        if (m_cost)
            lines << QString() << TermsReport::costCsv(*m_cost);
        return lines.join(u'\n') + u'\n';
    }

    QStringList titles;
    for (const results::ResultsColumn& column : results::kResultsColumns)
        titles.append(QString::fromLatin1(column.title));
    lines << titles.join(u',');
    const engine::ScheduleCollection& schedule = scheduleOf(m_calculator);
    for (int i = 1; i <= schedule.Count(); ++i) {
        const engine::clsSchedule& entry = *schedule.Item(i);
        const bool totals = i == schedule.Count();
        lines << QStringList{totals ? QString() : QString::number(i),
                             totals ? QString() : isoDate(entry.InstallmentDate()),
                             plain(entry.OpeningBalance()),
                             plain(entry.PrincipleAmount()),
                             plain(entry.InterestAmount()),
                             plain(entry.ClosingBalance())}
                     .join(u',');
    }
    if (m_cost)
        lines << QString() << TermsReport::costCsv(*m_cost);
    return lines.join(u'\n') + u'\n';
}

QString ScheduleReport::json() const {
    const engine::clsLoanDetails& loan = m_calculator.getLoanDetails();

    QJsonArray rows;
    if (m_plan) {
        for (const planner::PlanRow& row : m_plan->rows)
            rows.append(QJsonObject{
                {u"number"_s, row.number},
                {u"date"_s, isoDate(row.date)},
                {u"openingBalance"_s, row.opening},
                {u"principalAmount"_s, row.principal},
                {u"interestAmount"_s, row.interest},
                {u"extraPayment"_s, row.extra},
                {u"charges"_s, 0.0},
                {u"payment"_s, paymentOf(row.principal, row.interest)},
                {u"closingBalance"_s, row.closing},
            });
        rows.append(QJsonObject{
            {u"number"_s, QJsonValue(QJsonValue::Null)},
            {u"date"_s, QJsonValue(QJsonValue::Null)},
            {u"openingBalance"_s, 0.0},
            {u"principalAmount"_s, m_plan->totals.principal},
            {u"interestAmount"_s, m_plan->totals.interest},
            {u"extraPayment"_s, m_plan->totals.extra},
            {u"charges"_s, 0.0},
            {u"payment"_s, paymentOf(m_plan->totals.principal, m_plan->totals.interest)},
            {u"closingBalance"_s, m_plan->totals.paid},
        });
    } else {
        const engine::ScheduleCollection& schedule = scheduleOf(m_calculator);
        for (int i = 1; i <= schedule.Count(); ++i) {
            const engine::clsSchedule& entry = *schedule.Item(i);
            const bool totals = i == schedule.Count();
            rows.append(QJsonObject{
                {u"number"_s, totals ? QJsonValue(QJsonValue::Null) : QJsonValue(i)},
                {u"date"_s, totals ? QJsonValue(QJsonValue::Null)
                                   : QJsonValue(isoDate(entry.InstallmentDate()))},
                {u"openingBalance"_s, entry.OpeningBalance()},
                {u"principalAmount"_s, entry.PrincipleAmount()},
                {u"interestAmount"_s, entry.InterestAmount()},
                {u"charges"_s, 0.0},
                {u"payment"_s, paymentOf(entry.PrincipleAmount(), entry.InterestAmount())},
                {u"closingBalance"_s, entry.ClosingBalance()},
            });
        }
    }
    const QJsonObject inputs{
        {u"principal"_s, loan.PrincipleAmount()},
        {u"months"_s, static_cast<int>(loan.Tenure())},
        {u"rate"_s, loan.InterestRate()},
        {u"startDate"_s, isoDate(loan.StartDate())},
    };
    QJsonObject root{
        {u"inputs"_s, inputs},
        {u"emi"_s, m_calculator.getEMIAmount()},
        {u"endDate"_s, isoDate(loan.EndDate())},
        {u"rows"_s, rows},
    };
    if (m_plan && m_planner) {
        const planner::Baseline& baseline = m_planner->baseline();
        root.insert(u"plan"_s,
                    QJsonObject{
                        {u"keep"_s, planner::keepName(m_plan->keep)},
                        {u"interestSaved"_s, m_plan->interestSaved},
                        {u"monthsSaved"_s, m_plan->monthsSaved},
                        {u"endDate"_s, isoDate(m_plan->endDate)},
                        {u"lastEmi"_s, m_plan->lastEmi},
                        {u"baseline"_s, QJsonObject{{u"totalInterest"_s, baseline.totalInterest},
                                                    {u"endDate"_s, isoDate(baseline.endDate)},
                                                    {u"totalPaid"_s, baseline.totalPaid}}},
                    });
    }
    if (m_solved)
        root.insert(u"solved"_s, QJsonObject{{u"input"_s, planner::unknownName(m_solved->input)},
                                             {u"value"_s, m_solved->value}});
    if (m_cost)
        root.insert(u"cost"_s, TermsReport::costJson(*m_cost));
    QString text = QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

QByteArray ScheduleReport::pdf() const {
    report::ReportData data = m_plan && m_planner
                                  ? report::reportOfPlan(*m_planner, *m_plan, m_extras, m_solved)
                                  : report::reportOfSchedule(m_calculator, m_solved);
    if (m_cost)
        report::addCost(data, *m_cost);
    return report::pdfReport(data);
}

QByteArray ScheduleReport::xlsx() const {
    results::ListViewData grid;
    fillGrid(grid);
    const workbook::WorkbookData data =
        m_plan && m_planner ? workbook::workbookOfPlan(*m_planner, *m_plan, m_extras, m_solved)
                            : workbook::workbookOfSchedule(m_calculator, m_solved);
    return workbook::xlsxFile(data, grid);
}

} // namespace mg::cli
