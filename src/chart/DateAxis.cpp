#include "chart/DateAxis.h"

#include "base/DateValue.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <cmath>

namespace mg::chart {
namespace {

using namespace Qt::StringLiterals;

enum class Unit { Day, Month, Year };

struct Step {
    Unit unit;
    int size;
    double days() const {
        switch (unit) {
        case Unit::Day:
            return size;
        case Unit::Month:
            return size * 30.436875;
        case Unit::Year:
            return size * 365.2425;
        }
        return size;
    }
};

// The first boundary of the step on or after the day.
QDate firstBoundary(QDate day, const Step& step) {
    switch (step.unit) {
    case Unit::Day:
        return day;
    case Unit::Month: {
        QDate month(day.year(), day.month(), 1);
        if (month < day)
            month = month.addMonths(1);
        while ((month.month() - 1) % step.size != 0)
            month = month.addMonths(1);
        return month;
    }
    case Unit::Year: {
        int year = day.year();
        if (QDate(year, 1, 1) < day)
            ++year;
        year += (step.size - year % step.size) % step.size;
        return QDate(year, 1, 1);
    }
    }
    return day;
}

QDate advance(QDate date, const Step& step) {
    switch (step.unit) {
    case Unit::Day:
        return date.addDays(step.size);
    case Unit::Month:
        return date.addMonths(step.size);
    case Unit::Year:
        return date.addYears(step.size);
    }
    return date;
}

QString labelOf(QDate date, Unit unit, const QLocale& locale) {
    switch (unit) {
    case Unit::Day:
        return locale.toString(date, u"d MMM"_s);
    case Unit::Month:
        return locale.toString(date, u"MMM yyyy"_s);
    case Unit::Year:
        return locale.toString(date, u"yyyy"_s);
    }
    return {};
}

} // namespace

QList<AxisTick> dateTicks(double first, double last, const QLocale& locale, int count) {
    QList<AxisTick> ticks;
    if (!date::isValid(first) || !date::isValid(last) || last < first || count < 1)
        return ticks;
    const double firstDay = std::ceil(first);
    const double lastDay = std::floor(last);
    if (firstDay > lastDay)
        return ticks;
    const double span = std::max(last - first, 1.0);
    static constexpr std::array steps{
        Step{Unit::Day, 1},     Step{Unit::Day, 2},     Step{Unit::Day, 7},
        Step{Unit::Day, 14},    Step{Unit::Month, 1},   Step{Unit::Month, 2},
        Step{Unit::Month, 3},   Step{Unit::Month, 6},   Step{Unit::Year, 1},
        Step{Unit::Year, 2},    Step{Unit::Year, 5},    Step{Unit::Year, 10},
        Step{Unit::Year, 20},   Step{Unit::Year, 50},   Step{Unit::Year, 100},
        Step{Unit::Year, 200},  Step{Unit::Year, 500},  Step{Unit::Year, 1000},
        Step{Unit::Year, 2000}, Step{Unit::Year, 5000}, Step{Unit::Year, 10000}};
    // The finest step that gives at most `count` intervals; calendar months
    // and years vary in length, so the count is checked as the ticks are made.
    for (const Step& step : steps) {
        if (span / step.days() > count + 0.5)
            continue;
        ticks.clear();
        const QDate end = date::toQDate(lastDay);
        QDate at = firstBoundary(date::toQDate(firstDay), step);
        while (at.isValid() && at <= end && ticks.size() <= count + 1) {
            ticks << AxisTick{date::fromQDate(at), labelOf(at, step.unit, locale)};
            at = advance(at, step);
        }
        if (ticks.size() <= count + 1)
            return ticks;
    }
    return ticks;
}

} // namespace mg::chart
