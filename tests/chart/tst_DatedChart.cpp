// The dated chart: loans of different frequencies on one time axis, whose
// ticks fall on calendar boundaries at a step that suits the span; a loan
// model's loan as dated balance and interest series; compared loans each in
// a pen of their own; and the point under the pointer found by date.
#include "base/DateValue.h"
#include "base/RegionalSettings.h"
#include "chart/ChartRenderer.h"
#include "chart/DateAxis.h"
#include "planner/LoanModel.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <set>

using namespace Qt::StringLiterals;
using mg::chart::AxisTick;
using mg::chart::ChartData;
using mg::chart::ChartRenderer;
using mg::chart::ChartSeries;

namespace {

double day(int year, int month, int d) {
    return mg::date::fromCivil(year, month, d);
}

mg::planner::TermsPlan planOf(double principal, int term, double rate, double start,
                              mg::planner::Frequency frequency, bool accelerated = false) {
    mg::planner::LoanDocument document;
    document.inputs = {principal, term, rate, start};
    document.options.frequency = frequency;
    document.options.accelerated = accelerated;
    return mg::planner::modelLoan(document, false).plan;
}

} // namespace

class TestDatedChart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ticks_data();
    void ticks();
    void termsPlanSeries_data();
    void termsPlanSeries();
    void comparedLoansApart();
    void hoverByDate_data();
    void hoverByDate();
};

void TestDatedChart::initTestCase() {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestDatedChart::ticks_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<double>("firstTick");

    QTest::newRow("one day") << day(2030, 6, 10) << day(2030, 6, 10) << QStringList{u"10 Jun"_s}
                             << day(2030, 6, 10);
    QTest::newRow("two weeks, weekly")
        << day(2025, 3, 1) << day(2025, 3, 15) << QStringList{u"1 Mar"_s, u"8 Mar"_s, u"15 Mar"_s}
        << day(2025, 3, 1);
    // Ticks on the first of every other month, January, March...
    QTest::newRow("ten months, every other month")
        << day(2025, 1, 15) << day(2025, 11, 15)
        << QStringList{u"Mar 2025"_s, u"May 2025"_s, u"Jul 2025"_s, u"Sep 2025"_s, u"Nov 2025"_s}
        << day(2025, 3, 1);
    QTest::newRow("two years, quarterly")
        << day(2024, 12, 20) << day(2026, 6, 20)
        << QStringList{u"Jan 2025"_s, u"Apr 2025"_s, u"Jul 2025"_s,
                       u"Oct 2025"_s, u"Jan 2026"_s, u"Apr 2026"_s}
        << day(2025, 1, 1);
    QTest::newRow("thirty years, every five")
        << day(2024, 1, 31) << day(2053, 12, 31)
        << QStringList{u"2025"_s, u"2030"_s, u"2035"_s, u"2040"_s, u"2045"_s, u"2050"_s}
        << day(2025, 1, 1);
    // 32767 monthly instalments from 1601: centuries on the axis.
    QTest::newRow("2730 years, every five hundred")
        << day(1601, 1, 1) << mg::date::addMonths(day(1601, 1, 1), 32767)
        << QStringList{u"2000"_s, u"2500"_s, u"3000"_s, u"3500"_s, u"4000"_s} << day(2000, 1, 1);
    QTest::newRow("to the last day there is")
        << day(9990, 3, 3) << day(9999, 12, 31)
        << QStringList{u"9992"_s, u"9994"_s, u"9996"_s, u"9998"_s} << day(9992, 1, 1);
}

void TestDatedChart::ticks() {
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(QStringList, labels);
    QFETCH(double, firstTick);

    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QList<AxisTick> ticks = mg::chart::dateTicks(first, last, locale);
    QStringList got;
    for (const AxisTick& tick : ticks)
        got << tick.label;
    QCOMPARE(got, labels);
    QCOMPARE(ticks.first().value, firstTick);
    // Within the span, in order, on whole days.
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        QVERIFY(ticks[i].value >= first && ticks[i].value <= last);
        QCOMPARE(ticks[i].value, std::floor(ticks[i].value));
        if (i > 0)
            QVERIFY(ticks[i].value > ticks[i - 1].value);
    }
}

void TestDatedChart::termsPlanSeries_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<bool>("accelerated");
    QTest::addColumn<int>("days"); // between instalments; 0 for months

    QTest::newRow("monthly") << 12 << int(mg::planner::Frequency::Monthly) << false << 0;
    QTest::newRow("accelerated biweekly")
        << 12 << int(mg::planner::Frequency::Biweekly) << true << 14;
    QTest::newRow("weekly") << 52 << int(mg::planner::Frequency::Weekly) << false << 7;
}

void TestDatedChart::termsPlanSeries() {
    QFETCH(int, term);
    QFETCH(int, frequency);
    QFETCH(bool, accelerated);
    QFETCH(int, days);

    const double start = day(2025, 1, 15);
    const mg::planner::TermsPlan plan =
        planOf(10000.0, term, 6.0, start, mg::planner::Frequency(frequency), accelerated);
    const ChartData chart = mg::chart::datedChartOfTerms(plan, start);
    QCOMPARE(chart.axis, ChartData::Axis::Date);
    QCOMPARE(chart.series.size(), 2);
    const ChartSeries& balance = chart.series[0];
    const ChartSeries& interest = chart.series[1];
    QCOMPARE(balance.kind, ChartSeries::Kind::Balance);
    QCOMPARE(interest.kind, ChartSeries::Kind::CumulativeInterest);
    const auto points = static_cast<qsizetype>(plan.rows.size()) + 1;
    QCOMPARE(balance.points.size(), points);
    QCOMPARE(interest.points.size(), points);
    // From what is owed on the start date to nothing on the last instalment's.
    QCOMPARE(balance.points.first(), QPointF(start, 10000.0));
    QCOMPARE(interest.points.first(), QPointF(start, 0.0));
    QCOMPARE(balance.points.last().x(), plan.endDate);
    QCOMPARE(balance.points.last().y(), 0.0);
    QCOMPARE(interest.points.last().y(), plan.totals.interest);
    for (qsizetype i = 1; i < points; ++i) {
        const mg::planner::TermsRow& row = plan.rows[static_cast<std::size_t>(i - 1)];
        QCOMPARE(balance.points[i], QPointF(row.date, row.closing));
        QCOMPARE(interest.points[i].x(), row.date);
        QVERIFY(interest.points[i].y() >= interest.points[i - 1].y());
        if (days > 0 && i > 1)
            QCOMPARE(balance.points[i].x() - balance.points[i - 1].x(), double(days));
    }
}

// Four compared loans: each series keeps its scenario, and no two pens share
// a dash pattern, so that the curves stay apart on a greyscale page; painted,
// each shows in its own colour.
void TestDatedChart::comparedLoansApart() {
    const double start = day(2025, 1, 15);
    ChartData chart;
    const QStringList names{u"Fixed"_s, u"Biweekly"_s, u"Lower rate"_s, u"Rate +2"_s};
    mg::chart::addScenarioSeries(chart,
                                 planOf(200000.0, 360, 6.5, start, mg::planner::Frequency::Monthly),
                                 start, names[0], 0);
    mg::chart::addScenarioSeries(
        chart, planOf(200000.0, 360, 6.5, start, mg::planner::Frequency::Biweekly, true), start,
        names[1], 1);
    mg::chart::addScenarioSeries(chart,
                                 planOf(200000.0, 360, 6.0, start, mg::planner::Frequency::Monthly),
                                 start, names[2], 2);
    mg::chart::addScenarioSeries(chart,
                                 planOf(200000.0, 360, 8.5, start, mg::planner::Frequency::Monthly),
                                 start, names[3], 3);
    QCOMPARE(chart.axis, ChartData::Axis::Date);
    QCOMPARE(chart.series.size(), 4);

    std::set<QList<qreal>> dashes;
    std::set<QRgb> colors;
    for (qsizetype i = 0; i < chart.series.size(); ++i) {
        QCOMPARE(chart.series[i].name, names[i]);
        QCOMPARE(chart.series[i].scenario, int(i));
        const QPen pen = ChartRenderer::penOf(chart.series[i], chart.series.size());
        dashes.insert(pen.style() == Qt::SolidLine ? QList<qreal>{} : pen.dashPattern());
        colors.insert(pen.color().rgb());
    }
    QCOMPARE(dashes.size(), std::size_t{4});
    QCOMPARE(colors.size(), std::size_t{4});

    QImage image(900, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        ChartRenderer(chart).paint(painter, QRectF(50, 30, 800, 500));
    }
    for (const ChartSeries& series : chart.series) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = QRect(50, 30, 800, 500).contains(x, y);
                const bool match = image.pixel(x, y) == ChartRenderer::colorOf(series).rgb();
                QVERIFY2(inside || !match, "painted outside its rectangle");
                found += match ? 1 : 0;
            }
        QVERIFY2(found > 50, qPrintable(series.name));
    }
}

void TestDatedChart::hoverByDate_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("point");
    QTest::newRow("monthly, a year in") << 0 << 12;
    QTest::newRow("biweekly, mid-way") << 1 << 300;
    QTest::newRow("biweekly, its last") << 1 << -1;
    QTest::newRow("monthly, its last") << 0 << -1;
}

// The biweekly loan ends years before the monthly one; the point under a
// position is found by its date on either.
void TestDatedChart::hoverByDate() {
    QFETCH(int, series);
    QFETCH(int, point);

    const double start = day(2025, 1, 15);
    ChartData chart;
    mg::chart::addScenarioSeries(chart,
                                 planOf(200000.0, 360, 6.5, start, mg::planner::Frequency::Monthly),
                                 start, u"A"_s, 0);
    mg::chart::addScenarioSeries(
        chart, planOf(200000.0, 360, 6.5, start, mg::planner::Frequency::Biweekly, true), start,
        u"B"_s, 1);
    QVERIFY(chart.series[1].points.last().x() < chart.series[0].points.last().x());

    const ChartRenderer renderer(chart);
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF area(0, 0, 900, 600);
    const QList<QPointF>& points = chart.series[series].points;
    const QPointF value = points.at(point < 0 ? points.size() - 1 : point);

    const QPointF at = renderer.positionOf(painter, area, value);
    const std::optional<ChartRenderer::Hit> hit = renderer.hitTest(painter, area, at);
    QVERIFY(hit.has_value());
    QCOMPARE(hit->series, series);
    QCOMPARE(hit->value, value);
    QCOMPARE(hit->position, at);
    // The start on the left edge, the last date on the right.
    const QRectF plot = renderer.plotRect(painter, area);
    QCOMPARE(renderer.positionOf(painter, area, {start, 0.0}).x(), plot.left());
    QCOMPARE(renderer.positionOf(painter, area, chart.series[0].points.last()).x(), plot.right());
    // Two days before finds the same point; outside the plot, none.
    const double perDay =
        renderer.positionOf(painter, area, value + QPointF(1.0, 0.0)).x() - at.x();
    QCOMPARE(renderer.hitTest(painter, area, at - QPointF(perDay * 2.0, 0.0))->value.x(),
             value.x());
    QVERIFY(!renderer.hitTest(painter, area, {plot.right() + 5.0, plot.center().y()}));
    // A reading names the day.
    QCOMPARE(mg::chart::xText(chart, hit->value.x()),
             mg::date::toQDate(hit->value.x()).toString(u"M/d/yyyy"_s));
    // The ticks are years, drawn within the plot.
    QVERIFY(renderer.dateTicks().size() >= 4);
    for (const AxisTick& tick : renderer.dateTicks()) {
        const double x = renderer.positionOf(painter, area, {tick.value, 0.0}).x();
        QVERIFY(x >= plot.left() && x <= plot.right());
        QCOMPARE(tick.label.size(), 4);
    }
}

QTEST_MAIN(TestDatedChart)
#include "tst_DatedChart.moc"
