// The comparison window's chart: the balances of the compared loans on one
// dated axis, painted by the one chart renderer in the widget's palette. It
// takes the keyboard focus so that a screen reader reaches its description.
#pragma once

#include "chart/ChartData.h"

#include <QWidget>

namespace mg::planner_window {

class CompareChart : public QWidget {
    Q_OBJECT
public:
    explicit CompareChart(QWidget* parent = nullptr);

    void setChart(chart::ChartData data);
    const chart::ChartData& chart() const { return m_data; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    chart::ChartData m_data;
};

} // namespace mg::planner_window
