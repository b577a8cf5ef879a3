// What a printed report of a loan holds, as texts and numbers ready to lay
// out: the title, the inputs and results, a plan's summary beside the plain
// schedule, the chart's series and the schedule table. Made from a
// calculation, from a plan, or from the results grid as it stands (only its
// checked rows). Texts follow the user's regional settings.
#pragma once

#include "base/RegionalSettings.h"
#include "chart/ChartData.h"
#include "engine/clsLoanCalculator.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "results/ListViewData.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace mg::report {

struct LabelValue {
    QString label;
    QString value;
};

// One line of the summary: a figure of the plain schedule beside the plan's.
struct SummaryLine {
    QString label;
    QString baseline;
    QString plan;
};

struct TableData {
    QStringList titles;
    QList<QStringList> rows; // the totals row last, when there is one
    bool hasTotalsRow = false;
    QList<bool> numeric; // per column: right-aligned
};

struct ReportData {
    QString title;
    QList<LabelValue> inputs;
    QList<LabelValue> results;
    QStringList summaryTitles; // empty without a plan
    QList<SummaryLine> summary;
    chart::ChartData chart;
    TableData table;
    QLocale locale;
};

// An amount as the report shows it: two decimals and the user's grouping.
QString amountText(double value, const RegionalSettings& rs = RegionalSettings::current());

// The report of a successful calculation, with the solved input if any.
ReportData reportOfSchedule(const engine::clsLoanCalculator& calculator,
                            std::optional<planner::Solved> solved = std::nullopt);

// The report of a plan beside its planner's baseline: the plan's end date
// beside the plan's totals, the baseline's beside its own in the summary.
ReportData reportOfPlan(const planner::LoanPlanner& planner, const planner::Plan& plan,
                        const planner::ExtraPayments& extras,
                        std::optional<planner::Solved> solved = std::nullopt);

// The report of the results grid as it stands: its columns, only its checked
// rows (the totals row when it is the grid's last and checked), and the EMI
// and end date as the window's labels show them. With rows left out it says
// how many are shown, and that the totals row counts them all. The chart
// shows the whole loan from the principal at instalment 0, made from every
// instalment row's balances and interest. The inputs are the window's texts.
struct GridInputs {
    QString principal;
    QString months;
    QString rate;
    QString startDate;
    QString emi;
    QString endDate;
};
ReportData reportOfGrid(const results::ListViewData& grid, const GridInputs& inputs);

} // namespace mg::report
