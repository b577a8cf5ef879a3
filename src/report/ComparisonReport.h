// Loans compared, on one printed page: the comparison's table (a column a
// loan, the best figure of each row in bold and starred, the inputs and terms
// that differ below the figures) and the balances of all of them on one dated
// chart. The window prints it and saves it as a PDF; the command line writes
// the PDF.
#pragma once

#include "chart/ChartData.h"
#include "results/Comparison.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace mg::report {

struct ComparisonReport {
    struct Row {
        QString title;
        QStringList cells;
        QList<bool> best;     // per cell
        bool differs = false; // an input that is not the same in every loan
    };
    QString title;
    QLocale locale;
    QStringList names;
    QList<Row> rows;   // the figures, then the inputs that differ
    QStringList notes; // "Name: why it could not be worked out"
    chart::ChartData chart;
};

// The balances of the compared loans that could be made, each from its
// start date, in its place's style and under its name.
chart::ChartData comparisonChart(const results::Comparison& comparison);

// The page's content in the user's language and conventions.
ComparisonReport comparisonReport(const results::Comparison& comparison);

// Paints the page into the rectangle, measured for the painter's device.
void paintComparison(QPainter& painter, const QRectF& page, const ComparisonReport& report);

// The page as a PDF on the user's paper, landscape; raises the report's
// failure when it cannot be painted.
QByteArray comparisonPdf(const ComparisonReport& report);

} // namespace mg::report
