#include "report/ComparisonReport.h"

#include "base/Failure.h"
#include "base/RegionalSettings.h"
#include "chart/ChartRenderer.h"
#include "report/PdfReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>
#include <array>

namespace mg::report {
namespace {

using namespace Qt::StringLiterals;

QFont fontOf(double points, bool bold = false) {
    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

constexpr std::array kRows{results::ComparisonRow::Instalment,    results::ComparisonRow::EndDate,
                           results::ComparisonRow::TotalInterest, results::ComparisonRow::TotalCost,
                           results::ComparisonRow::Apr,           results::ComparisonRow::Aprc,
                           results::ComparisonRow::Instalments};

} // namespace

chart::ChartData comparisonChart(const results::Comparison& comparison) {
    chart::ChartData data;
    data.locale = RegionalSettings::current().locale();
    data.axis = chart::ChartData::Axis::Date;
    for (int i = 0; i < comparison.size(); ++i) {
        const results::ComparedLoan& loan = comparison.loans()[static_cast<std::size_t>(i)];
        if (loan.loan)
            chart::addScenarioSeries(data, loan.loan->plan, loan.loan->inputs.startDate, loan.name,
                                     i);
    }
    return data;
}

ComparisonReport comparisonReport(const results::Comparison& comparison) {
    ComparisonReport report;
    report.title = QCoreApplication::translate("mg::report", "Loans Compared");
    report.locale = RegionalSettings::current().locale();
    for (const results::ComparedLoan& loan : comparison.loans()) {
        report.names << loan.name;
        if (!loan.loan)
            report.notes << loan.name + u": "_s + loan.failure;
    }
    for (const results::ComparisonRow row : kRows) {
        ComparisonReport::Row line;
        line.title = results::comparisonRowTitle(row);
        for (int i = 0; i < comparison.size(); ++i) {
            const bool made = comparison.loans()[static_cast<std::size_t>(i)].loan.has_value();
            line.cells << (made ? comparison.cell(i, row) : u"\u2013"_s);
            line.best << comparison.isBest(i, row);
        }
        report.rows << line;
    }
    for (const results::ComparedInput& input : comparison.differences()) {
        ComparisonReport::Row line;
        line.title = input.input;
        line.cells = input.values;
        line.best = QList<bool>(input.values.size(), false);
        line.differs = true;
        report.rows << line;
    }
    report.chart = comparisonChart(comparison);
    return report;
}

void paintComparison(QPainter& painter, const QRectF& page, const ComparisonReport& report) {
    painter.save();
    const QFont title = fontOf(14.0, true);
    const QFont body = fontOf(9.0);
    const QFont bold = fontOf(9.0, true);
    const QFont italic = [&] {
        QFont f = body;
        f.setItalic(true);
        return f;
    }();
    const QFontMetricsF titleMetrics(title, painter.device());
    const QFontMetricsF metrics(bold, painter.device());
    const double line = metrics.height() * 1.35;
    const double gap = metrics.height() * 0.8;

    double y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(title);
    painter.drawText(QRectF(page.left(), y, page.width(), titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, report.title);
    y += titleMetrics.height() + gap;

    // The table: the titles' column as wide as the widest title, the loans'
    // columns sharing the rest.
    double titleWidth = 0.0;
    for (const ComparisonReport::Row& row : report.rows)
        titleWidth = std::max(titleWidth, metrics.horizontalAdvance(row.title));
    titleWidth += metrics.horizontalAdvance(u"MM"_s);
    const auto loans = std::max<qsizetype>(1, report.names.size());
    const double column = (page.width() - titleWidth) / static_cast<double>(loans);
    const double pad = metrics.horizontalAdvance(u"M"_s) / 2.0;
    const auto cellRect = [&](qsizetype c) {
        return QRectF(page.left() + titleWidth + static_cast<double>(c) * column + pad, y,
                      column - 2.0 * pad, line);
    };
    painter.setFont(bold);
    for (qsizetype c = 0; c < report.names.size(); ++c)
        painter.drawText(cellRect(c), Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(report.names[c], Qt::ElideRight, column - 2.0 * pad));
    y += line;
    painter.setPen(QPen(Qt::black, metrics.height() / 14.0));
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    bool differencesBegun = false;
    for (const ComparisonReport::Row& row : report.rows) {
        if (row.differs && !differencesBegun) {
            differencesBegun = true;
            y += gap / 2.0;
            painter.setFont(bold);
            painter.drawText(QRectF(page.left(), y, page.width(), line),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QCoreApplication::translate("mg::report", "Inputs that differ"));
            y += line;
        }
        painter.setFont(row.differs ? italic : body);
        painter.drawText(QRectF(page.left(), y, titleWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                         row.title);
        for (qsizetype c = 0; c < row.cells.size() && c < report.names.size(); ++c) {
            const bool best = c < row.best.size() && row.best[c];
            painter.setFont(best ? bold : body);
            const QString text = best ? row.cells[c] + u" *"_s : row.cells[c];
            painter.drawText(cellRect(c), Qt::AlignRight | Qt::AlignVCenter,
                             QFontMetricsF(painter.font(), painter.device())
                                 .elidedText(text, Qt::ElideRight, column - 2.0 * pad));
        }
        y += line;
    }
    painter.setFont(body);
    painter.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("mg::report", "* the best figure of its row"));
    y += line;
    for (const QString& note : report.notes) {
        const QRectF bounds = painter.boundingRect(
            QRectF(page.left(), y, page.width(), page.height()), Qt::TextWordWrap, note);
        painter.drawText(bounds, Qt::TextWordWrap, note);
        y += bounds.height();
    }
    y += gap;

    // The balances below, in what is left of the page.
    if (!report.chart.series.isEmpty() && page.bottom() - y > line * 6.0) {
        painter.setFont(body);
        chart::ChartRenderer(report.chart)
            .paint(painter, QRectF(page.left(), y, page.width(), page.bottom() - y));
    }
    painter.restore();
}

QByteArray comparisonPdf(const ComparisonReport& report) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(paperFor(report.locale), QPageLayout::Landscape,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(u"Marrowgate - "_s + report.title);
        writer.setCreator(u"Marrowgate"_s);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Failure(31001, failures::runtimeSource(),
                          QCoreApplication::translate("mg::report", "The PDF could not be made."));
        paintComparison(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())),
                        report);
        painter.end();
    }
    return bytes;
}

} // namespace mg::report
