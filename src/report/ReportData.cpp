#include "report/ReportData.h"

#include "base/Conversions.h"
#include "results/PlanRows.h"
#include "results/ScheduleRows.h"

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
        return solved && solved->input == input ? text + u" (solved)"_s : text;
    };
    return {
        {u"Principal amount"_s, mark(Unknown::Principal, amountText(principal))},
        {u"Months to pay"_s, mark(Unknown::Months, QString::number(months))},
        {u"Annual interest rate"_s, mark(Unknown::Rate, rateText(rate))},
        {u"Start date"_s, dateToText(start)},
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
    data.title = u"Loan Schedule"_s;
    data.inputs = inputsOf(loan.PrincipleAmount(), loan.Tenure(), loan.InterestRate(),
                           loan.StartDate(), solved);
    data.results = {
        {u"EMI"_s, amountText(calculator.getEMIAmount())},
        {u"End date"_s, calculator.getEndDate()},
        {u"Total principal"_s, amountText(totals.PrincipleAmount())},
        {u"Total interest"_s, amountText(totals.InterestAmount())},
        {u"Total paid"_s, amountText(totals.ClosingBalance())},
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
    data.title = u"Loan Plan"_s;
    data.inputs = inputsOf(terms.principal, terms.months, terms.rate, terms.startDate, solved);
    QStringList written;
    for (const planner::ExtraPayment& extra : extras)
        written << (extra.text.isEmpty() ? extra.written() : extra.text);
    data.inputs << LabelValue{u"Extra payments"_s,
                              written.isEmpty() ? u"none"_s : written.join(u", "_s)}
                << LabelValue{u"Keep"_s, plan.keep == planner::Keep::Term
                                             ? u"the term (lower instalment)"_s
                                             : u"the instalment (shorter term)"_s};
    // The plan's figures side by side: its end date beside its totals (the
    // plain schedule's stand in the summary below).
    data.results = {
        {u"EMI"_s, amountText(baseline.emi)},
        {u"End date"_s, dateToText(plan.endDate)},
        {u"Total principal"_s, amountText(plan.totals.principal)},
        {u"Total interest"_s, amountText(plan.totals.interest)},
        {u"Total extra payments"_s, amountText(plan.totals.extra)},
        {u"Total paid"_s, amountText(plan.totals.paid)},
    };
    data.summaryTitles = {QString(), u"Schedule"_s, u"Plan"_s};
    data.summary = {
        {u"Instalment"_s, amountText(baseline.emi), amountText(plan.lastEmi)},
        {u"Instalments"_s, QString::number(baseline.instalments),
         QString::number(plan.rows.size())},
        {u"End date"_s, dateToText(baseline.endDate), dateToText(plan.endDate)},
        {u"Total interest"_s, amountText(baseline.totalInterest), amountText(plan.totals.interest)},
        {u"Total extra payments"_s, amountText(0.0), amountText(plan.totals.extra)},
        {u"Total paid"_s, amountText(baseline.totalPaid), amountText(plan.totals.paid)},
        {u"Interest saved"_s, QString(), amountText(plan.interestSaved)},
        {u"Months saved"_s, QString(), QString::number(plan.monthsSaved)},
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
    data.title = u"Loan Schedule"_s;
    data.inputs = {{u"Principal amount"_s, inputs.principal},
                   {u"Months to pay"_s, inputs.months},
                   {u"Annual interest rate"_s, inputs.rate},
                   {u"Start date"_s, inputs.startDate}};
    data.results = {{u"EMI"_s, inputs.emi}, {u"End date"_s, inputs.endDate}};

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
    chart::ChartSeries balance{u"Balance"_s, chart::ChartSeries::Kind::Balance, false, {}};
    chart::ChartSeries interest{
        u"Cumulative interest"_s, chart::ChartSeries::Kind::CumulativeInterest, false, {}};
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
