#include "planner_window/ChartView.h"

#include "base/Conversions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;
using chart::ChartRenderer;

constexpr int kMargin = 6;
constexpr qsizetype kYear = 12;

} // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ChartView::sizeHint() const {
    return {480, 300};
}

QSize ChartView::minimumSizeHint() const {
    return {240, 160};
}

void ChartView::setChart(chart::ChartData data) {
    m_data = std::move(data);
    m_stale = true;
    // The marker stays where it was: under the pointer, or at the same
    // instalment of the same curve for the keyboard.
    if (m_pointer)
        markAt(*m_pointer);
    else if (m_mark && m_mark->series < static_cast<int>(m_data.series.size()))
        markPoint(m_mark->series, m_markIndex);
    else
        setMark(std::nullopt);
    update();
}

void ChartView::clear() {
    setChart({});
}

QRectF ChartView::area() const {
    return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

// The picture of the chart at the screen's pixel density. The renderer's
// measures come from its painter, so the marker is placed with a painter on a
// picture of the same kind.
void ChartView::render() {
    const qreal ratio = devicePixelRatioF();
    m_picture = QPixmap((QSizeF(size()) * ratio).toSize());
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(palette().color(QPalette::Base));
    QPainter painter(&m_picture);
    painter.setFont(font());
    chart::ChartRenderer(m_data, chart::ChartRenderer::inkOf(palette())).paint(painter, area());
    m_stale = false;
}

QPointF ChartView::positionOf(const QPointF& value) const {
    QPixmap probe(1, 1);
    probe.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&probe);
    painter.setFont(font());
    return chart::ChartRenderer(m_data).positionOf(painter, area(), value);
}

void ChartView::markAt(const QPointF& position) {
    QPixmap probe(1, 1);
    probe.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&probe);
    painter.setFont(font());
    std::optional<chart::ChartRenderer::Hit> hit =
        chart::ChartRenderer(m_data).hitTest(painter, area(), position);
    m_markIndex = -1;
    if (hit) {
        const QList<QPointF>& points = m_data.series[hit->series].points;
        m_markIndex = std::lower_bound(points.begin(), points.end(), hit->value.x(),
                                       [](const QPointF& p, double x) { return p.x() < x; }) -
                      points.begin();
    }
    setMark(hit);
}

void ChartView::markPoint(int series, qsizetype point) {
    if (series < 0 || series >= m_data.series.size() || m_data.series[series].points.isEmpty()) {
        setMark(std::nullopt);
        return;
    }
    const QList<QPointF>& points = m_data.series[series].points;
    m_markIndex = std::clamp<qsizetype>(point, 0, points.size() - 1);
    const QPointF value = points[m_markIndex];
    setMark(chart::ChartRenderer::Hit{series, value, positionOf(value)});
}

void ChartView::setMark(std::optional<chart::ChartRenderer::Hit> hit) {
    m_mark = hit;
    QString reading;
    if (hit) {
        const QLocale& locale = RegionalSettings::current().locale();
        // A dated chart (a loan of the loan model) reads the instalment's date.
        const QString at = m_data.axis == chart::ChartData::Axis::Date
                               ? dateToText(hit->value.x())
                               : tr("Instalment %1").arg(locale.toString(qRound64(hit->value.x())));
        reading = tr("%1, %2: %3")
                      .arg(at, m_data.series[hit->series].name, report::amountText(hit->value.y()));
    }
    if (reading != m_reading) {
        m_reading = reading;
        Q_EMIT readingChanged(m_reading);
    }
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    if (m_stale || m_picture.deviceIndependentSize().toSize() != size())
        render();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (!m_mark)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor color = chart::ChartRenderer::colorOf(m_data.series[m_mark->series]);
    const QPointF at = m_mark->position;
    painter.setPen(QPen(palette().color(QPalette::Mid), 1.0, Qt::DotLine));
    painter.drawLine(QPointF(at.x(), area().top()), QPointF(at.x(), area().bottom()));
    painter.setPen(QPen(color, 2.0));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(at, 4.0, 4.0);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_stale = true;
    if (m_mark)
        markPoint(m_mark->series, m_markIndex);
}

void ChartView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        m_stale = true;
        update();
    }
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position();
    markAt(*m_pointer);
    QWidget::mouseMoveEvent(event);
}

void ChartView::leaveEvent(QEvent* event) {
    m_pointer.reset();
    setMark(std::nullopt);
    QWidget::leaveEvent(event);
}

void ChartView::stepAlong(qsizetype by) {
    if (m_data.series.isEmpty())
        return;
    m_pointer.reset();
    if (!m_mark) {
        markPoint(static_cast<int>(m_data.series.size()) - 1, by < 0 ? 0 : 1);
        return;
    }
    markPoint(m_mark->series, m_markIndex + by);
}

void ChartView::stepAcross(int by) {
    if (m_data.series.isEmpty())
        return;
    m_pointer.reset();
    const auto count = static_cast<int>(m_data.series.size());
    if (!m_mark) {
        markPoint(0, 1);
        return;
    }
    // The same instalment on the next curve, which may end sooner.
    const int series = ((m_mark->series + by) % count + count) % count;
    const QList<QPointF>& points = m_data.series[series].points;
    const auto at = std::lower_bound(points.begin(), points.end(), m_mark->value.x(),
                                     [](const QPointF& p, double x) { return p.x() < x; });
    markPoint(series, at - points.begin());
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        stepAlong(-1);
        break;
    case Qt::Key_Right:
        stepAlong(1);
        break;
    case Qt::Key_PageUp:
        stepAlong(-kYear);
        break;
    case Qt::Key_PageDown:
        stepAlong(kYear);
        break;
    case Qt::Key_Home:
        stepAlong(-std::numeric_limits<int>::max());
        break;
    case Qt::Key_End:
        stepAlong(std::numeric_limits<int>::max());
        break;
    case Qt::Key_Up:
        stepAcross(-1);
        break;
    case Qt::Key_Down:
        stepAcross(1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace mg::planner_window
