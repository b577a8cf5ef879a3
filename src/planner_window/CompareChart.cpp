#include "planner_window/CompareChart.h"

#include "chart/ChartRenderer.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace mg::planner_window {

CompareChart::CompareChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void CompareChart::setChart(chart::ChartData data) {
    m_data = std::move(data);
    update();
}

QSize CompareChart::sizeHint() const {
    return {640, 300};
}

QSize CompareChart::minimumSizeHint() const {
    return {320, 180};
}

void CompareChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    if (!m_data.series.isEmpty())
        chart::ChartRenderer(m_data, chart::ChartRenderer::inkOf(palette())).paint(painter, area);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.0, Qt::DashLine));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace mg::planner_window
