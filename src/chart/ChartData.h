// The chart of a loan as data: the balance over time and the cumulative
// interest, the plain schedule's and a plan's, as series of points against
// the instalment number. The report and the planner's chart widget make
// theirs here and paint them with the one renderer (ChartRenderer).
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
    QList<QPointF> points; // x: instalment number (0 is the start), y: amount
};

struct ChartData {
    QList<ChartSeries> series;
    QLocale locale; // for the axes' numbers
};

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

} // namespace mg::chart
