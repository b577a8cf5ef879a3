// The ticks of a time axis: loans paid weekly, monthly or yearly share one
// axis of dates, so its ticks fall on calendar boundaries (a day, the first
// of a month, the first of January) at a step that suits the span, from a
// few days to centuries, and read as the locale writes dates.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace mg::chart {

struct AxisTick {
    double value = 0.0; // a date value
    QString label;
};

// The ticks from first to last (date values, first <= last), about `count`
// of them and never more than count + 1: every day or week ("5 Mar"), every
// 1, 2, 3 or 6 months ("Mar 2025"), or every 1, 2, 5, 10... years ("2031").
QList<AxisTick> dateTicks(double first, double last, const QLocale& locale, int count = 6);

} // namespace mg::chart
