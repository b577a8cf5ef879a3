#include "chart/ChartRenderer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace mg::chart {
namespace {

using namespace Qt::StringLiterals;

// Device pixels of one pixel of a 96-dpi screen.
double unit(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? std::max(1.0, device->logicalDpiY() / 96.0) : 1.0;
}

// A step of 1, 2 or 5 times a power of ten giving about `ticks` intervals.
double niceStep(double range, int ticks) {
    if (!(range > 0.0))
        return 1.0;
    const double raw = range / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return m * power;
    return 10.0 * power;
}

// The points as drawn, at most a few per device column: the first, lowest,
// highest and last of each, so that long schedules keep their shape.
QPolygonF decimated(const QPolygonF& points) {
    if (points.size() < 2000)
        return points;
    QPolygonF out;
    out.reserve(qsizetype{4} * 2000);
    qsizetype i = 0;
    while (i < points.size()) {
        const double column = std::floor(points[i].x());
        QPointF low = points[i];
        QPointF high = points[i];
        const QPointF first = points[i];
        QPointF last = points[i];
        while (i < points.size() && std::floor(points[i].x()) == column) {
            if (points[i].y() < low.y())
                low = points[i];
            if (points[i].y() > high.y())
                high = points[i];
            last = points[i];
            ++i;
        }
        out << first;
        if (low.x() <= high.x())
            out << low << high;
        else
            out << high << low;
        out << last;
    }
    return out;
}

} // namespace

ChartRenderer::ChartRenderer(const ChartData& data, Ink ink)
    : m_data(data), m_ink(ink), m_scale(scale()) {}

ChartRenderer::Ink ChartRenderer::paperInk() {
    return {QColor(0x30, 0x30, 0x30), QColor(0xd8, 0xd8, 0xd8)};
}

ChartRenderer::Ink ChartRenderer::inkOf(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // A fifth of the way from the base to the text: faint, on either theme.
    const auto mix = [](int b, int t) { return b + (t - b) / 5; };
    return {text, QColor(mix(base.red(), text.red()), mix(base.green(), text.green()),
                         mix(base.blue(), text.blue()))};
}

namespace {

// A compared loan's colour and dash: the colours differ in hue and lightness,
// and the dashes alone tell the first four apart on a greyscale page.
struct ScenarioStyle {
    QRgb color;
    QList<qreal> dashes; // in pen widths; empty for a solid line
};

const ScenarioStyle& scenarioStyle(int scenario) {
    static const std::array<ScenarioStyle, 6> styles{
        ScenarioStyle{qRgb(0x1f, 0x4e, 0x8c), {}},
        ScenarioStyle{qRgb(0xd0, 0x5a, 0x10), {6.0, 3.0}},
        ScenarioStyle{qRgb(0x2e, 0x7d, 0x32), {1.0, 2.5}},
        ScenarioStyle{qRgb(0x7b, 0x1f, 0xa2), {8.0, 3.0, 1.0, 3.0}},
        ScenarioStyle{qRgb(0x00, 0x83, 0x8f), {12.0, 4.0}},
        ScenarioStyle{qRgb(0x6d, 0x4c, 0x41), {4.0, 2.0, 1.0, 2.0, 1.0, 2.0}}};
    return styles[static_cast<std::size_t>(scenario) % styles.size()];
}

} // namespace

QColor ChartRenderer::colorOf(const ChartSeries& series) {
    if (series.scenario >= 0)
        return QColor::fromRgb(scenarioStyle(series.scenario).color);
    if (series.kind == ChartSeries::Kind::Balance)
        return series.plan ? QColor(0x1f, 0x6f, 0xb4) : QColor(0x8a, 0xa9, 0xc9);
    return series.plan ? QColor(0xc2, 0x4e, 0x1b) : QColor(0xe0, 0xa0, 0x80);
}

QPen ChartRenderer::penOf(const ChartSeries& series, qsizetype count, double unit) {
    if (series.scenario >= 0) {
        const bool balance = series.kind == ChartSeries::Kind::Balance;
        QPen pen(colorOf(series), (balance ? 2.0 : 1.2) * unit);
        const QList<qreal>& dashes = scenarioStyle(series.scenario).dashes;
        if (!dashes.isEmpty())
            pen.setDashPattern(dashes);
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }
    QPen pen(colorOf(series), (series.plan ? 1.8 : 1.4) * unit);
    if (!series.plan && count > 2)
        pen.setStyle(Qt::DashLine);
    return pen;
}

ChartRenderer::Scale ChartRenderer::scale() const {
    Scale s;
    const bool dated = m_data.axis == ChartData::Axis::Date;
    double xMin = dated ? std::numeric_limits<double>::infinity() : 0.0;
    double xMax = dated ? -std::numeric_limits<double>::infinity() : 0.0;
    double yMax = 0.0;
    for (const ChartSeries& series : m_data.series) {
        for (const QPointF& p : series.points) {
            xMin = std::min(xMin, p.x());
            xMax = std::max(xMax, p.x());
            if (std::isfinite(p.y()))
                yMax = std::max(yMax, p.y());
        }
    }
    if (dated) {
        // The time axis runs from the first date to the last, its ticks on
        // calendar boundaries between them.
        if (!(xMin <= xMax)) {
            xMin = 0.0;
            xMax = 1.0;
        }
        s.xMin = xMin;
        s.xMax = std::max(xMax, xMin + 1.0);
        s.dates = chart::dateTicks(s.xMin, s.xMax, m_data.locale);
    } else {
        // The instalment axis ends on a tick of its own.
        s.xStep = std::max(1.0, niceStep(std::max(xMax, 1.0), 6));
        s.xMax = std::max(s.xStep, std::ceil(xMax / s.xStep) * s.xStep);
    }
    s.yStep = niceStep(yMax, 5);
    s.yMax = std::max(s.yStep, std::ceil(yMax / s.yStep) * s.yStep);
    return s;
}

QRectF ChartRenderer::plotRect(const QPainter& painter, const QRectF& area) const {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const Scale& s = m_scale;
    const QString widest = m_data.locale.toString(s.yMax, 'f', 0);
    const double left = metrics.horizontalAdvance(widest) + 8.0 * unit(painter);
    const double legendRows = std::ceil(m_data.series.size() / 2.0);
    const double top = legendRows * metrics.height() * 1.3 + 6.0 * unit(painter);
    const double bottom = metrics.height() * 2.4;
    double right = metrics.horizontalAdvance(u"0000"_s);
    // A date under the last tick is centred on it.
    for (const AxisTick& tick : s.dates)
        right = std::max(right, metrics.horizontalAdvance(tick.label) / 2.0 + 4.0 * unit(painter));
    return area.adjusted(left, top, -right, -bottom);
}

QPointF ChartRenderer::toPlot(const QRectF& plot, const Scale& s, const QPointF& value) const {
    return {plot.left() + (value.x() - s.xMin) / (s.xMax - s.xMin) * plot.width(),
            plot.bottom() - std::clamp(value.y(), 0.0, s.yMax) / s.yMax * plot.height()};
}

QPointF ChartRenderer::positionOf(const QPainter& painter, const QRectF& area,
                                  const QPointF& value) const {
    return toPlot(plotRect(painter, area), m_scale, value);
}

void ChartRenderer::paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double u = unit(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF plot = plotRect(painter, area);
    const Scale& s = m_scale;
    const QColor& grid = m_ink.grid;
    const QColor& ink = m_ink.text;

    // Horizontal grid lines with the amounts.
    for (double y = 0.0; y <= s.yMax + s.yStep / 2.0; y += s.yStep) {
        const QPointF at = toPlot(plot, s, {0.0, y});
        painter.setPen(QPen(grid, 0.75 * u));
        painter.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
        painter.setPen(ink);
        const QString label = m_data.locale.toString(y, 'f', 0);
        painter.drawText(QRectF(area.left(), at.y() - metrics.height() / 2.0,
                                plot.left() - area.left() - 4.0 * u, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    // Instalment numbers or dates below.
    const auto tick = [&](double x, const QString& label) {
        const QPointF at = toPlot(plot, s, {x, 0.0});
        painter.setPen(QPen(grid, 0.75 * u));
        painter.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
        painter.setPen(ink);
        const double width = std::max(80.0 * u, metrics.horizontalAdvance(label) + 4.0 * u);
        painter.drawText(
            QRectF(at.x() - width / 2.0, plot.bottom() + 2.0 * u, width, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, label);
    };
    const bool dated = m_data.axis == ChartData::Axis::Date;
    if (dated) {
        for (const AxisTick& t : s.dates)
            tick(t.value, t.label);
    } else {
        for (double x = 0.0; x <= s.xMax + s.xStep / 2.0; x += s.xStep)
            tick(x, m_data.locale.toString(x, 'f', 0));
    }
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + metrics.height() * 1.2, plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop,
        dated ? QCoreApplication::translate("mg::chart", "Date")
              : QCoreApplication::translate("mg::chart", "Instalment"));
    painter.setPen(QPen(ink, 1.0 * u));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // The curves, the plain schedule's dashed under the plan's.
    painter.setClipRect(plot.adjusted(-2.0 * u, -2.0 * u, 2.0 * u, 2.0 * u));
    for (const ChartSeries& series : m_data.series) {
        QPolygonF line;
        line.reserve(series.points.size());
        for (const QPointF& p : series.points)
            line << toPlot(plot, s, p);
        painter.setPen(penOf(series, m_data.series.size(), u));
        painter.drawPolyline(decimated(line));
    }
    painter.setClipping(false);

    // The legend above the plot, two entries to a row.
    const double half = area.width() / 2.0;
    for (qsizetype i = 0; i < m_data.series.size(); ++i) {
        const ChartSeries& series = m_data.series[i];
        const qsizetype column = i % 2;
        const qsizetype row = i / 2;
        const double x =
            area.left() + static_cast<double>(column) * half + plot.left() - area.left();
        const double y = area.top() + static_cast<double>(row) * metrics.height() * 1.3;
        painter.setPen(penOf(series, m_data.series.size(), u));
        const double mid = y + metrics.height() / 2.0;
        // A compared loan's dash needs a longer sample to be recognised.
        const double sample = (series.scenario >= 0 ? 30.0 : 18.0) * u;
        painter.drawLine(QPointF(x, mid), QPointF(x + sample, mid));
        painter.setPen(ink);
        painter.drawText(
            QRectF(x + sample + 4.0 * u, y, half - sample - 12.0 * u, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, series.name);
    }
    painter.restore();
}

std::optional<ChartRenderer::Hit>
ChartRenderer::hitTest(const QPainter& painter, const QRectF& area, const QPointF& position) const {
    const QRectF plot = plotRect(painter, area);
    if (!plot.contains(position))
        return std::nullopt;
    const Scale& s = m_scale;
    const double instalment =
        s.xMin + (position.x() - plot.left()) / plot.width() * (s.xMax - s.xMin);
    std::optional<Hit> best;
    double bestDistance = 0.0;
    for (qsizetype i = 0; i < m_data.series.size(); ++i) {
        const QList<QPointF>& points = m_data.series[i].points;
        if (points.isEmpty())
            continue;
        // The points are in instalment order: the one at or nearest the pointer.
        const auto it = std::lower_bound(points.begin(), points.end(), instalment,
                                         [](const QPointF& p, double x) { return p.x() < x; });
        auto nearest = it == points.end() ? points.end() - 1 : it;
        if (it != points.begin() && it != points.end() &&
            instalment - (it - 1)->x() < it->x() - instalment)
            nearest = it - 1;
        const QPointF drawn = toPlot(plot, s, *nearest);
        const double distance = std::abs(drawn.y() - position.y());
        if (!best || distance < bestDistance) {
            best = Hit{static_cast<int>(i), *nearest, drawn};
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace mg::chart
