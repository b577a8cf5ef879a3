#include "report/ReportData.h"

#include "base/Conversions.h"
#include "results/PlanRows.h"
#include "results/ScheduleRows.h"

#include <QCoreApplication>
#include <type_traits>

namespace mg::report {
namespace {

using namespace Qt::StringLiterals;
using planner::Unknown;

QString rateText(double rate) {
    return numberToText(rate) + u" %"_s;
}

QList<LabelValue> inputsOf(double principal, int months, double rate, double start,
                           std::optional<planner::Solved> solved) {
    const auto mark = [&](Unknown input, const QString& text) {
        return solved && solved->input == input
                   ? QCoreApplication::translate("mg::report", "%1 (solved)").arg(text)
                   : text;
    };
    return {
        {QCoreApplication::translate("mg::report", "Principal amount"),
         mark(Unknown::Principal, amountText(principal))},
        {QCoreApplication::translate("mg::report", "Months to pay"),
         mark(Unknown::Months, QString::number(months))},
        {QCoreApplication::translate("mg::report", "Annual interest rate"),
         mark(Unknown::Rate, rateText(rate))},
        {QCoreApplication::translate("mg::report", "Start date"), dateToText(start)},
    };
}

QStringList titlesOf(const auto& columns) {
    QStringList titles;
    for (const auto& column : columns) {
        if constexpr (std::is_same_v<std::decay_t<decltype(column)>, results::ResultsColumn>)
            titles << QString::fromLatin1(column.title);
        else
            titles << QString::fromLatin1(column);
    }
    return titles;
}

QList<bool> numericColumns(qsizetype count) {
    QList<bool> numeric(count, true);
    numeric[1] = false; // the date
    return numeric;
}

} // namespace

QString amountText(double value, const RegionalSettings& rs) {
    return rs.locale().toString(value, 'f', 2);
}

ReportData reportOfSchedule(const engine::clsLoanCalculator& calculator,
                            std::optional<planner::Solved> solved) {
    const engine::clsLoanDetails& loan = calculator.getLoanDetails();
    const engine::ScheduleCollection& schedule = *calculator.getScheduleData();
    const engine::clsSchedule& totals = *schedule.Item(schedule.Count());
    ReportData data;
    data.locale = RegionalSettings::current().locale();
    data.chart.locale = data.locale;
    data.title = QCoreApplication::translate("mg::report", "Loan Schedule");
    data.inputs = inputsOf(loan.PrincipleAmount(), loan.Tenure(), loan.InterestRate(),
                           loan.StartDate(), solved);
    data.results = {
        {QCoreApplication::translate("mg::report", "EMI"), amountText(calculator.getEMIAmount())},
        {QCoreApplication::translate("mg::report", "End date"), calculator.getEndDate()},
        {QCoreApplication::translate("mg::report", "Total principal"),
         amountText(totals.PrincipleAmount())},
        {QCoreApplication::translate("mg::report", "Total interest"),
         amountText(totals.InterestAmount())},
        {QCoreApplication::translate("mg::report", "Total paid"),
         amountText(totals.ClosingBalance())},
    };
    data.table.titles = titlesOf(results::kResultsColumns);
    data.table.numeric = numericColumns(data.table.titles.size());
    data.table.rows.reserve(schedule.Count());
    for (int i = 1; i < schedule.Count(); ++i) {
        const engine::clsSchedule& row = *schedule.Item(i);
        data.table.rows << QStringList{QString::number(i),
                                       dateToText(row.InstallmentDate()),
                                       amountText(row.OpeningBalance()),
                                       amountText(row.PrincipleAmount()),
                                       amountText(row.InterestAmount()),
                                       amountText(row.ClosingBalance())};
    }
    data.table.rows << QStringList{QString(),
                                   QString(),
                                   QString(),
                                   amountText(totals.PrincipleAmount()),
                                   amountText(totals.InterestAmount()),
                                   amountText(totals.ClosingBalance())};
    data.table.hasTotalsRow = true;
    chart::addScheduleSeries(data.chart, QString(), schedule, loan.PrincipleAmount());
    return data;
}

ReportData reportOfPlan(const planner::LoanPlanner& planner, const planner::Plan& plan,
                        const planner::ExtraPayments& extras,
                        std::optional<planner::Solved> solved) {
    const planner::LoanTerms& terms = planner.terms();
    const planner::Baseline& baseline = planner.baseline();
    ReportData data;
    data.locale = RegionalSettings::current().locale();
    data.chart.locale = data.locale;
    data.title = QCoreApplication::translate("mg::report", "Loan Plan");
    data.inputs = inputsOf(terms.principal, terms.months, terms.rate, terms.startDate, solved);
    QStringList written;
    for (const planner::ExtraPayment& extra : extras)
        written << (extra.text.isEmpty() ? extra.written() : extra.text);
    data.inputs << LabelValue{QCoreApplication::translate("mg::report", "Extra payments"),
                              written.isEmpty() ? QCoreApplication::translate("mg::report", "none")
                                                : written.join(u", "_s)}
                << LabelValue{QCoreApplication::translate("mg::report", "Keep"),
                              plan.keep == planner::Keep::Term
                                  ? QCoreApplication::translate("mg::report",
                                                                "the term (lower instalment)")
                                  : QCoreApplication::translate("mg::report",
                                                                "the instalment (shorter term)")};
    // The plan's figures side by side: its end date beside its totals (the
    // plain schedule's stand in the summary below).
    data.results = {
        {QCoreApplication::translate("mg::report", "EMI"), amountText(baseline.emi)},
        {QCoreApplication::translate("mg::report", "End date"), dateToText(plan.endDate)},
        {QCoreApplication::translate("mg::report", "Total principal"),
         amountText(plan.totals.principal)},
        {QCoreApplication::translate("mg::report", "Total interest"),
         amountText(plan.totals.interest)},
        {QCoreApplication::translate("mg::report", "Total extra payments"),
         amountText(plan.totals.extra)},
        {QCoreApplication::translate("mg::report", "Total paid"), amountText(plan.totals.paid)},
    };
    data.summaryTitles = {QString(), QCoreApplication::translate("mg::report", "Schedule"),
                          QCoreApplication::translate("mg::report", "Plan")};
    data.summary = {
        {QCoreApplication::translate("mg::report", "Instalment"), amountText(baseline.emi),
         amountText(plan.lastEmi)},
        {QCoreApplication::translate("mg::report", "Instalments"),
         QString::number(baseline.instalments), QString::number(plan.rows.size())},
        {QCoreApplication::translate("mg::report", "End date"), dateToText(baseline.endDate),
         dateToText(plan.endDate)},
        {QCoreApplication::translate("mg::report", "Total interest"),
         amountText(baseline.totalInterest), amountText(plan.totals.interest)},
        {QCoreApplication::translate("mg::report", "Total extra payments"), amountText(0.0),
         amountText(plan.totals.extra)},
        {QCoreApplication::translate("mg::report", "Total paid"), amountText(baseline.totalPaid),
         amountText(plan.totals.paid)},
        {QCoreApplication::translate("mg::report", "Interest saved"), QString(),
         amountText(plan.interestSaved)},
        {QCoreApplication::translate("mg::report", "Months saved"), QString(),
         QString::number(plan.monthsSaved)},
    };

    data.chart = chart::chartOf(planner, &plan);
    data.chart.locale = data.locale;
    data.table.titles = titlesOf(results::kPlanColumnTitles);
    data.table.numeric = numericColumns(data.table.titles.size());
    data.table.rows.reserve(static_cast<qsizetype>(plan.rows.size()) + 1);
    for (const planner::PlanRow& row : plan.rows) {
        data.table.rows << QStringList{QString::number(row.number), dateToText(row.date),
                                       amountText(row.opening),     amountText(row.principal),
                                       amountText(row.interest),    amountText(row.extra),
                                       amountText(row.closing)};
    }
    data.table.rows << QStringList{QString(),
                                   QString(),
                                   QString(),
                                   amountText(plan.totals.principal),
                                   amountText(plan.totals.interest),
                                   amountText(plan.totals.extra),
                                   amountText(plan.totals.paid)};
    data.table.hasTotalsRow = true;
    return data;
}

ReportData reportOfGrid(const results::ListViewData& grid, const GridInputs& inputs) {
    ReportData data;
    data.locale = RegionalSettings::current().locale();
    data.chart.locale = data.locale;
    data.title = QCoreApplication::translate("mg::report", "Loan Schedule");
    data.inputs = {
        {QCoreApplication::translate("mg::report", "Principal amount"), inputs.principal},
        {QCoreApplication::translate("mg::report", "Months to pay"), inputs.months},
        {QCoreApplication::translate("mg::report", "Annual interest rate"), inputs.rate},
        {QCoreApplication::translate("mg::report", "Start date"), inputs.startDate}};
    data.results = {{QCoreApplication::translate("mg::report", "EMI"), inputs.emi},
                    {QCoreApplication::translate("mg::report", "End date"), inputs.endDate}};

    int openingColumn = -1;
    int balanceColumn = -1;
    int interestColumn = -1;
    for (int column = 1; column <= grid.columnHeaderCount(); ++column) {
        const QString title = grid.columnHeaderText(column);
        data.table.titles << title;
        if (title == u"Opening Bal.")
            openingColumn = column;
        else if (title == u"Closing Bal.")
            balanceColumn = column;
        else if (title == u"Interest Amt.")
            interestColumn = column;
    }
    data.table.numeric = QList<bool>(data.table.titles.size(), false);
    const auto cell = [&](int item, int column) {
        return column == 1 ? grid.itemText(item) : grid.subItemText(item, column - 1);
    };
    // The chart shows the loan, every instalment from the principal at
    // instalment 0, whichever rows the table shows.
    chart::ChartSeries balance{QCoreApplication::translate("mg::report", "Balance"),
                               chart::ChartSeries::Kind::Balance,
                               false,
                               {}};
    chart::ChartSeries interest{QCoreApplication::translate("mg::report", "Cumulative interest"),
                                chart::ChartSeries::Kind::CumulativeInterest,
                                false,
                                {}};
    double paidInterest = 0.0;
    int instalments = 0;
    int shown = 0;
    for (int item = 1; item <= grid.itemCount(); ++item) {
        if (grid.isChecked(item)) {
            QStringList row;
            for (int column = 1; column <= grid.columnHeaderCount(); ++column)
                row << cell(item, column);
            data.table.rows << row;
        }
        // Instalment rows carry their number; the totals row has none.
        const QString number = cell(item, 1);
        if (!isNumeric(number))
            continue;
        ++instalments;
        shown += grid.isChecked(item) ? 1 : 0;
        const double k = textToNumber(number);
        if (balance.points.isEmpty() && openingColumn > 0 && isNumeric(cell(item, openingColumn))) {
            balance.points << QPointF(k - 1.0, textToNumber(cell(item, openingColumn)));
            interest.points << QPointF(k - 1.0, 0.0);
        }
        if (balanceColumn > 0 && isNumeric(cell(item, balanceColumn)))
            balance.points << QPointF(k, textToNumber(cell(item, balanceColumn)));
        if (interestColumn > 0 && isNumeric(cell(item, interestColumn))) {
            paidInterest += textToNumber(cell(item, interestColumn));
            interest.points << QPointF(k, paidInterest);
        }
    }
    data.table.hasTotalsRow = grid.itemCount() > 0 && grid.isChecked(grid.itemCount()) &&
                              !isNumeric(cell(grid.itemCount(), 1));
    // Rows left out: the report says what it shows, and what its totals count.
    if (shown < instalments) {
        data.results << LabelValue{u"Rows shown"_s,
                                   u"%1 of the %2 instalments"_s.arg(shown).arg(instalments)};
        if (data.table.hasTotalsRow)
            data.results << LabelValue{u"Totals row"_s,
                                       u"of all %1 instalments, shown or not"_s.arg(instalments)};
    }
    for (qsizetype column = 2; column < data.table.titles.size(); ++column)
        data.table.numeric[column] = true;
    if (!data.table.numeric.isEmpty())
        data.table.numeric[0] = true;
    data.chart.series << balance << interest;
    return data;
}

} // namespace mg::report
