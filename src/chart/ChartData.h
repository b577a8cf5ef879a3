// The chart of a loan as data: the balance over time and the cumulative
// interest, the plain schedule's and a plan's, as series of points against
// the instalment number. The report and the planner's chart widget make
// theirs here and paint them with the one renderer (ChartRenderer).
//
// Loans of different frequencies share no instalment numbers, so a chart may
// instead be dated: its points' x are date values, and a comparison puts one
// balance series of each loan on it, each in a style of its own.
#pragma once

#include "engine/ScheduleCollection.h"
#include "planner/LoanPlanner.h"
#include "planner/TermsPlan.h"

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

namespace mg::chart {

struct ChartSeries {
    enum class Kind { Balance, CumulativeInterest };
    QString name;
    Kind kind = Kind::Balance;
    bool plan = false;     // a plan's series; otherwise the plain schedule's
    QList<QPointF> points; // x: instalment number (0 is the start) or date value, y: amount
    // The compared loan it belongs to (0, 1, ...), which picks its colour and
    // dash; -1 for a loan's own series, styled by kind and plan.
    int scenario = -1;
};

struct ChartData {
    enum class Axis { Instalment, Date };
    QList<ChartSeries> series;
    QLocale locale; // for the axes' numbers and dates
    Axis axis = Axis::Instalment;
};

// Where on the x axis a value lies, as a reading shows it: the instalment
// number ("6"), or on a dated chart the day in the user's short date format.
QString xText(const ChartData& chart, double x);

// The plain schedule's balance and cumulative interest, from the principal
// at instalment 0; suffix follows the series' names.
void addScheduleSeries(ChartData& chart, const QString& suffix,
                       const engine::ScheduleCollection& schedule, double principal);

// The chart alone, for a window that redraws it as the user types: the
// plain schedule's balance and cumulative interest, and the plan's beside
// them when there is a plan.
ChartData chartOf(const planner::LoanPlanner& planner, const planner::Plan* plan = nullptr);

// The chart of a loan made by the loan model: its balance, from what is
// owed at instalment 0, and its cumulative interest.
ChartData chartOfTerms(const planner::TermsPlan& plan);

// The same dated: from what is owed on the start date (a date value), each
// row at its own date.
ChartData datedChartOfTerms(const planner::TermsPlan& plan, double start);

// One series of a compared loan on a dated chart (which it makes dated),
// named `name` and styled as the scenario'th loan: its balance or its
// cumulative interest, from the start date on.
void addScenarioSeries(ChartData& chart, const planner::TermsPlan& plan, double start,
                       const QString& name, int scenario,
                       ChartSeries::Kind kind = ChartSeries::Kind::Balance);

} // namespace mg::chart
