// The one chart of a loan: the balance over time and the cumulative
// interest, the plain schedule's and a plan's, on one money axis against the
// instalment number or, for a dated chart, against dates (the balances of
// compared loans, each in a colour and dash of its own). Paints into any rectangle of any QPainter
// (a PDF page, a printer, a widget on screen), and tells which point lies under a position, for a
// window that shows the value under the pointer.
#pragma once

#include "chart/ChartData.h"
#include "chart/DateAxis.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <optional>

namespace mg::chart {

class ChartRenderer {
public:
    // The colours of the axes, their text and the grid: dark on paper by
    // default; a widget gives its palette's.
    struct Ink {
        QColor text;
        QColor grid;
    };
    static Ink paperInk();
    // The ink of a palette: its text colour, and a grid between it and the base.
    static Ink inkOf(const QPalette& palette);

    // Line widths and spacing follow the painter's device resolution; text
    // its font. The data must outlive the renderer.
    explicit ChartRenderer(const ChartData& data, Ink ink = paperInk());

    void paint(QPainter& painter, const QRectF& area) const;

    // Where the curves are drawn within area, for the painter's font.
    QRectF plotRect(const QPainter& painter, const QRectF& area) const;

    // Where a value (instalment, amount) is drawn within area.
    QPointF positionOf(const QPainter& painter, const QRectF& area, const QPointF& value) const;

    struct Hit {
        int series = -1;  // index into the data's series
        QPointF value;    // instalment (or date value) and amount
        QPointF position; // where it is drawn
    };
    // The point of the series nearest to position, at the instalment (or
    // date) under it; nothing outside the plot.
    std::optional<Hit> hitTest(const QPainter& painter, const QRectF& area,
                               const QPointF& position) const;

    // The ticks of the time axis of a dated chart (none for instalments).
    const QList<AxisTick>& dateTicks() const { return m_scale.dates; }

    static QColor colorOf(const ChartSeries& series);
    // The pen a series is drawn with among `count` series, `unit` device
    // pixels to a screen pixel: a compared loan's colour and dash tell it
    // apart in greyscale print too.
    static QPen penOf(const ChartSeries& series, qsizetype count, double unit = 1.0);

private:
    struct Scale {
        double xMin = 0.0;
        double xMax = 1.0;
        double xStep = 1.0;
        double yMax = 1.0;
        double yStep = 1.0;
        QList<AxisTick> dates;
    };
    Scale scale() const;
    QPointF toPlot(const QRectF& plot, const Scale& s, const QPointF& value) const;

    const ChartData& m_data;
    const Ink m_ink;
    const Scale m_scale; // every curve's points scanned once, when made
};

} // namespace mg::chart
