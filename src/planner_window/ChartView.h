// The loan chart on screen: the one chart renderer painted into a widget,
// with the value under the pointer marked and read out. The keyboard reads
// it too: Left and Right (Page Up and Page Down a year, Home and End) move
// along the instalments, Up and Down from one curve to the next. The drawing
// is kept as a picture of the widget's size, so moving the pointer repaints
// the marker alone; the renderer thins long curves to the pixels they cover.
#pragma once

#include "chart/ChartRenderer.h"
#include "report/ReportData.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

namespace mg::planner_window {

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    // Shows these curves (none: an empty chart).
    void setChart(chart::ChartData data);
    void clear();

    // What the marker reads ("Instalment 6, Balance, plan: 41,189.09"), or
    // empty when it marks nothing.
    const QString& reading() const { return m_reading; }

    // Where a value is drawn, in the widget's coordinates.
    QPointF positionOf(const QPointF& value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void readingChanged(const QString& reading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF area() const;
    void render();
    void markAt(const QPointF& position);
    void markPoint(int series, qsizetype point);
    void setMark(std::optional<chart::ChartRenderer::Hit> hit);
    void stepAlong(qsizetype by);
    void stepAcross(int by);

    chart::ChartData m_data;
    QPixmap m_picture;
    bool m_stale = true;
    std::optional<chart::ChartRenderer::Hit> m_mark;
    std::optional<QPointF> m_pointer; // where the pointer rests, if over the chart
    qsizetype m_markIndex = -1;       // the marked point within its curve
    QString m_reading;
};

} // namespace mg::planner_window
