#include "chart/ChartData.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/RegionalSettings.h"
#include "engine/clsSchedule.h"

#include <QCoreApplication>
#include <cmath>
#include <tuple>

namespace mg::chart {
namespace {

using namespace Qt::StringLiterals;

ChartSeries series(const QString& name, ChartSeries::Kind kind, bool plan) {
    ChartSeries made;
    made.name = name;
    made.kind = kind;
    made.plan = plan;
    return made;
}

// The balance after each instalment and the interest paid so far, from the
// start (instalment 0) on.
template <typename Rows, typename Row>
void addSeries(ChartData& chart, const QString& suffix, bool plan, double principal,
               const Rows& rows, Row row) {
    ChartSeries balance = series(QCoreApplication::translate("mg::chart", "Balance") + suffix,
                                 ChartSeries::Kind::Balance, plan);
    ChartSeries interest =
        series(QCoreApplication::translate("mg::chart", "Cumulative interest") + suffix,
               ChartSeries::Kind::CumulativeInterest, plan);
    balance.points.reserve(static_cast<qsizetype>(rows.size()) + 1);
    interest.points.reserve(static_cast<qsizetype>(rows.size()) + 1);
    balance.points << QPointF(0.0, principal);
    interest.points << QPointF(0.0, 0.0);
    double paidInterest = 0.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [number, closing, paid] = row(rows, i);
        paidInterest += paid;
        balance.points << QPointF(number, closing);
        interest.points << QPointF(number, paidInterest);
    }
    chart.series << balance << interest;
}

struct EngineRows {
    const engine::ScheduleCollection& schedule;
    std::size_t size() const { return static_cast<std::size_t>(schedule.Count() - 1); }
};

} // namespace

QString xText(const ChartData& chart, double x) {
    if (chart.axis == ChartData::Axis::Date)
        return date::isValid(x) ? dateToText(std::round(x)) : QString();
    return chart.locale.toString(qRound64(x));
}

void addScheduleSeries(ChartData& chart, const QString& suffix,
                       const engine::ScheduleCollection& schedule, double principal) {
    addSeries(
        chart, suffix, false, principal, EngineRows{schedule},
        [](const EngineRows& rows, std::size_t i) {
            const engine::clsSchedule& r = *rows.schedule.Item(static_cast<int>(i) + 1);
            return std::tuple{static_cast<double>(i + 1), r.ClosingBalance(), r.InterestAmount()};
        });
}

namespace {

void addPlanSeries(ChartData& chart, const planner::Plan& plan, double principal) {
    addSeries(chart, QCoreApplication::translate("mg::chart", ", plan"), true, principal, plan.rows,
              [](const std::vector<planner::PlanRow>& rows, std::size_t i) {
                  const planner::PlanRow& r = rows[i];
                  return std::tuple{static_cast<double>(r.number), r.closing, r.interest};
              });
}

} // namespace

ChartData chartOf(const planner::LoanPlanner& planner, const planner::Plan* plan) {
    ChartData chart;
    chart.locale = RegionalSettings::current().locale();
    addScheduleSeries(chart,
                      plan ? QCoreApplication::translate("mg::chart", ", schedule") : QString(),
                      *planner.baseline().schedule, planner.terms().principal);
    if (plan)
        addPlanSeries(chart, *plan, planner.terms().principal);
    return chart;
}

ChartData chartOfTerms(const planner::TermsPlan& plan) {
    ChartData chart;
    chart.locale = RegionalSettings::current().locale();
    addSeries(chart, QString(), false, plan.owed, plan.rows,
              [](const std::vector<planner::TermsRow>& rows, std::size_t i) {
                  const planner::TermsRow& r = rows[i];
                  return std::tuple{static_cast<double>(r.number), r.closing, r.interest};
              });
    return chart;
}

namespace {

// The balance or interest paid so far of a loan model's loan, against its dates.
QList<QPointF> datedPoints(const planner::TermsPlan& plan, double start, ChartSeries::Kind kind) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(plan.rows.size()) + 1);
    const bool balance = kind == ChartSeries::Kind::Balance;
    points << QPointF(start, balance ? plan.owed : 0.0);
    double paidInterest = 0.0;
    for (const planner::TermsRow& row : plan.rows) {
        paidInterest += row.interest;
        points << QPointF(row.date, balance ? row.closing : paidInterest);
    }
    return points;
}

} // namespace

ChartData datedChartOfTerms(const planner::TermsPlan& plan, double start) {
    ChartData chart;
    chart.locale = RegionalSettings::current().locale();
    chart.axis = ChartData::Axis::Date;
    ChartSeries balance = series(QCoreApplication::translate("mg::chart", "Balance"),
                                 ChartSeries::Kind::Balance, false);
    balance.points = datedPoints(plan, start, ChartSeries::Kind::Balance);
    ChartSeries interest = series(QCoreApplication::translate("mg::chart", "Cumulative interest"),
                                  ChartSeries::Kind::CumulativeInterest, false);
    interest.points = datedPoints(plan, start, ChartSeries::Kind::CumulativeInterest);
    chart.series << balance << interest;
    return chart;
}

void addScenarioSeries(ChartData& chart, const planner::TermsPlan& plan, double start,
                       const QString& name, int scenario, ChartSeries::Kind kind) {
    chart.axis = ChartData::Axis::Date;
    ChartSeries made = series(name, kind, false);
    made.scenario = scenario;
    made.points = datedPoints(plan, start, kind);
    chart.series << made;
}

} // namespace mg::chart
