// The one chart, painted into any rectangle of any painter: the curves land
// where the scale puts them, in their own colours, inside the rectangle
// only; and the point under a position is found for the window's hover.
#include "base/DateValue.h"
#include "chart/ChartRenderer.h"
#include "planner/LoanPlanner.h"
#include "report/ReportData.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using mg::chart::ChartRenderer;
using mg::report::ReportData;

namespace {

ReportData planData() {
    static const mg::planner::LoanPlanner planner(
        {250000.0, 360, 6.5, mg::date::fromCivil(2024, 1, 31)});
    static const mg::planner::ExtraPayments extras{mg::planner::ExtraPayment::from(500.0, 1, 120)};
    static const mg::planner::Plan plan = planner.plan(extras, mg::planner::Keep::Emi);
    return mg::report::reportOfPlan(planner, plan, extras);
}

int pixelsOf(const QImage& image, const QColor& color, const QRect& within) {
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) == color)
                ++count;
    return count;
}

} // namespace

class TestChartRenderer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paintsWithinItsRectangle();
    void hover_data();
    void hover();
    void longSchedule();
};

void TestChartRenderer::paintsWithinItsRectangle() {
    const ReportData data = planData();
    QCOMPARE(data.chart.series.size(), 4);
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF area(100, 50, 600, 400);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        ChartRenderer(data.chart).paint(painter, area);
    }
    // Nothing outside the rectangle.
    QCOMPARE(pixelsOf(image, Qt::white, QRect(0, 0, 800, 50)), 800 * 50);
    QCOMPARE(pixelsOf(image, Qt::white, QRect(0, 450, 800, 50)), 800 * 50);
    // Every series in its own colour, inside.
    for (const mg::chart::ChartSeries& series : data.chart.series) {
        const QColor color = ChartRenderer::colorOf(series);
        int found = 0;
        for (int y = 50; y < 450; ++y)
            for (int x = 100; x < 700; ++x)
                found += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
        QVERIFY2(found > 50, qPrintable(series.name));
    }
}

void TestChartRenderer::hover_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("instalment");
    QTest::newRow("balance at the start") << 0 << 1;
    QTest::newRow("plan's balance mid-way") << 2 << 100;
    QTest::newRow("plan's interest near its end") << 3 << 200;
    QTest::newRow("schedule's interest at the end") << 1 << 360;
}

void TestChartRenderer::hover() {
    QFETCH(int, series);
    QFETCH(int, instalment);

    const ReportData data = planData();
    const ChartRenderer chart(data.chart);
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF area(0, 0, 900, 600);
    const QPointF value = data.chart.series.at(series).points.at(instalment);

    const QPointF at = chart.positionOf(painter, area, value);
    const std::optional<ChartRenderer::Hit> hit = chart.hitTest(painter, area, at);
    QVERIFY(hit.has_value());
    QCOMPARE(hit->series, series);
    QCOMPARE(hit->value, value);
    QCOMPARE(hit->position, at);
    // Half an instalment off still finds the same one; outside the plot, none.
    const double column = chart.positionOf(painter, area, value + QPointF(1.0, 0.0)).x() - at.x();
    QCOMPARE(chart.hitTest(painter, area, at + QPointF(column * 0.4, 0.0))->value.x(), value.x());
    const QRectF plot = chart.plotRect(painter, area);
    QVERIFY(!chart.hitTest(painter, area, {plot.left() - 5.0, plot.center().y()}).has_value());
}

// 32767 instalments paint in a moment and keep their shape.
void TestChartRenderer::longSchedule() {
    const mg::planner::LoanPlanner planner({250000.0, 32767, 1.5, mg::date::fromCivil(1601, 1, 1)});
    const mg::planner::Plan plan = planner.plan({}, mg::planner::Keep::Emi);
    const ReportData data = mg::report::reportOfPlan(planner, plan, {});
    QCOMPARE(data.chart.series.at(2).points.size(), 32768);
    QImage image(1000, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartRenderer(data.chart).paint(painter, QRectF(0, 0, 1000, 600));
    painter.end();
    QVERIFY(pixelsOf(image, Qt::white, image.rect()) < 1000 * 600);
}

QTEST_MAIN(TestChartRenderer)
#include "tst_ChartRenderer.moc"
