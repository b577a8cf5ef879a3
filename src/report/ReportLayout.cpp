#include "report/ReportLayout.h"

#include "chart/ChartRenderer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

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

// The widest of the texts by their length, measured: tables of long
// schedules have tens of thousands of rows whose widest cells are the longest.
double widest(const QFontMetricsF& metrics, const QList<QStringList>& rows, qsizetype column) {
    qsizetype longest = 0;
    for (const QStringList& row : rows)
        longest = std::max(longest, row.value(column).size());
    double width = 0.0;
    for (const QStringList& row : rows)
        if (row.value(column).size() == longest)
            width = std::max(width, metrics.horizontalAdvance(row.value(column)));
    return width;
}

} // namespace

ReportLayout::ReportLayout(const ReportData& data, const QPaintDevice& device)
    : m_data(data), m_dpi(device.logicalDpiY()), m_page(0, 0, device.width(), device.height()),
      m_titleFont(fontOf(16.0, true)), m_font(fontOf(9.5)), m_boldFont(fontOf(9.5, true)),
      m_tableFont(fontOf(8.0)), m_tableBold(fontOf(8.0, true)) {
    const QFontMetricsF body(m_font, &device);
    const QFontMetricsF table(m_tableBold, &device);
    const QFontMetricsF title(m_titleFont, &device);
    m_line = body.height() * 1.25;
    m_rowHeight = table.height() * 1.3;
    m_footer = body.height() * 2.0;

    // Title, then the inputs beside the results, then the summary.
    double y = title.height() * 1.6;
    y += m_line * static_cast<double>(std::max(m_data.inputs.size(), m_data.results.size()) + 1);
    if (!m_data.summary.isEmpty())
        y += m_line * static_cast<double>(m_data.summary.size() + 2);
    y += mm(3.0);
    const double chartHeight = std::min(mm(75.0), (m_page.height() - m_footer - y) * 0.6);
    m_chart = QRectF(m_page.left(), y, m_page.width(), chartHeight);
    m_tableTopFirst = m_chart.bottom() + mm(6.0);

    // Columns as wide as their widest cell or title, spread over the page.
    const qsizetype columns = m_data.table.titles.size();
    double natural = 0.0;
    for (qsizetype c = 0; c < columns; ++c) {
        const double w = std::max(table.horizontalAdvance(m_data.table.titles[c]),
                                  widest(table, m_data.table.rows, c)) +
                         mm(3.0);
        m_columnWidths.push_back(w);
        natural += w;
    }
    if (natural > 0.0)
        for (double& w : m_columnWidths)
            w *= m_page.width() / natural;

    const double bottom = m_page.bottom() - m_footer;
    const auto rowsBetween = [&](double top) {
        return std::max(0,
                        static_cast<int>(std::floor((bottom - top - m_rowHeight) / m_rowHeight)));
    };
    m_firstPageRows = rowsBetween(m_tableTopFirst);
    m_rowsPerPage = std::max(1, rowsBetween(m_page.top()));
    const auto rows = static_cast<int>(m_data.table.rows.size());
    const int rest = std::max(0, rows - m_firstPageRows);
    m_pages = 1 + (rest + m_rowsPerPage - 1) / m_rowsPerPage;
}

int ReportLayout::firstRowOf(int page) const {
    return page == 0 ? 0 : m_firstPageRows + (page - 1) * m_rowsPerPage;
}

int ReportLayout::rowsOn(int page) const {
    const auto rows = static_cast<int>(m_data.table.rows.size());
    const int first = firstRowOf(page);
    const int room = page == 0 ? m_firstPageRows : m_rowsPerPage;
    return std::clamp(rows - first, 0, room);
}

void ReportLayout::paintHeader(QPainter& painter) const {
    const QFontMetricsF title(m_titleFont, painter.device());
    painter.setFont(m_titleFont);
    painter.drawText(QRectF(m_page.left(), m_page.top(), m_page.width(), title.height()),
                     Qt::AlignLeft | Qt::AlignTop, m_data.title);
    painter.setFont(m_font);
    painter.drawText(QRectF(m_page.left(), m_page.top(), m_page.width(), title.height()),
                     Qt::AlignRight | Qt::AlignBottom, u"Marrowgate"_s);

    const double top = title.height() * 1.6;
    const double half = m_page.width() / 2.0;
    const auto block = [&](double left, const QString& heading, const QList<LabelValue>& lines) {
        painter.setFont(m_boldFont);
        painter.drawText(QRectF(left, top, half, m_line), Qt::AlignLeft | Qt::AlignVCenter,
                         heading);
        painter.setFont(m_font);
        // The labels' column is as wide as its longest label (a translation's
        // labels run longer), within bounds that leave the values room.
        double labels = half * 0.45;
        const QFontMetricsF metrics(painter.fontMetrics());
        for (const LabelValue& line : lines)
            labels = std::max(labels, metrics.horizontalAdvance(line.label + u':') + mm(2.0));
        labels = std::min(labels, half * 0.62);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double y = top + m_line * static_cast<double>(i + 1);
            painter.drawText(QRectF(left, y, labels, m_line), Qt::AlignLeft | Qt::AlignVCenter,
                             lines[i].label + u':');
            painter.drawText(QRectF(left + labels, y, half * 0.98 - labels, m_line),
                             Qt::AlignLeft | Qt::AlignVCenter, lines[i].value);
        }
    };
    block(m_page.left(), QCoreApplication::translate("mg::report", "Loan"), m_data.inputs);
    block(m_page.left() + half, QCoreApplication::translate("mg::report", "Results"),
          m_data.results);

    if (m_data.summary.isEmpty())
        return;
    double y = top + m_line * static_cast<double>(
                                  std::max(m_data.inputs.size(), m_data.results.size()) + 2);
    const double labelWidth = m_page.width() * 0.4;
    const double valueWidth = m_page.width() * 0.25;
    painter.setFont(m_boldFont);
    for (qsizetype c = 0; c < m_data.summaryTitles.size(); ++c)
        painter.drawText(
            QRectF(c == 0 ? m_page.left() : labelWidth + valueWidth * static_cast<double>(c - 1), y,
                   c == 0 ? labelWidth : valueWidth - mm(4.0), m_line),
            (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
            c == 0 ? QCoreApplication::translate("mg::report", "Schedule and plan")
                   : m_data.summaryTitles[c]);
    painter.setFont(m_font);
    for (const SummaryLine& line : m_data.summary) {
        y += m_line;
        painter.drawText(QRectF(m_page.left(), y, labelWidth, m_line),
                         Qt::AlignLeft | Qt::AlignVCenter, line.label);
        painter.drawText(QRectF(labelWidth, y, valueWidth - mm(4.0), m_line),
                         Qt::AlignRight | Qt::AlignVCenter, line.baseline);
        painter.drawText(QRectF(labelWidth + valueWidth, y, valueWidth - mm(4.0), m_line),
                         Qt::AlignRight | Qt::AlignVCenter, line.plan);
    }
}

double ReportLayout::paintTable(QPainter& painter, double top, int first, int count) const {
    const double pad = mm(1.5);
    const auto rowCells = [&](const QStringList& cells, double y) {
        double x = m_page.left();
        for (std::size_t c = 0; c < m_columnWidths.size(); ++c) {
            const bool numeric = m_data.table.numeric.value(static_cast<qsizetype>(c), false);
            painter.drawText(QRectF(x + pad, y, m_columnWidths[c] - 2.0 * pad, m_rowHeight),
                             (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                             cells.value(static_cast<qsizetype>(c)));
            x += m_columnWidths[c];
        }
    };
    const double thin = std::max(1.0, m_dpi / 150.0);
    painter.setFont(m_tableBold);
    painter.fillRect(QRectF(m_page.left(), top, m_page.width(), m_rowHeight),
                     QColor(0xee, 0xee, 0xee));
    rowCells(m_data.table.titles, top);
    double y = top + m_rowHeight;
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), thin));
    painter.drawLine(QPointF(m_page.left(), y), QPointF(m_page.right(), y));
    painter.setPen(Qt::black);
    const auto rows = static_cast<int>(m_data.table.rows.size());
    for (int r = first; r < first + count; ++r) {
        const bool totals = m_data.table.hasTotalsRow && r == rows - 1;
        if (totals) {
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), thin));
            painter.drawLine(QPointF(m_page.left(), y), QPointF(m_page.right(), y));
            painter.setPen(Qt::black);
        }
        painter.setFont(totals ? m_tableBold : m_tableFont);
        rowCells(m_data.table.rows[r], y);
        y += m_rowHeight;
    }
    return y;
}

void ReportLayout::paintFooter(QPainter& painter, int page) const {
    painter.setFont(m_font);
    const QRectF footer(m_page.left(), m_page.bottom() - m_line, m_page.width(), m_line);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, m_data.title);
    painter.drawText(
        footer, Qt::AlignRight | Qt::AlignVCenter,
        QCoreApplication::translate("mg::report", "Page %1 of %2").arg(page + 1).arg(m_pages));
}

void ReportLayout::paintPage(QPainter& painter, int page) const {
    painter.save();
    painter.setPen(Qt::black);
    double tableTop = m_page.top();
    if (page == 0) {
        paintHeader(painter);
        painter.setFont(m_tableFont);
        chart::ChartRenderer(m_data.chart).paint(painter, m_chart);
        tableTop = m_tableTopFirst;
    }
    if (const int count = rowsOn(page); count > 0)
        paintTable(painter, tableTop, firstRowOf(page), count);
    paintFooter(painter, page);
    painter.restore();
}

bool ReportLayout::print(QPainter& painter, QPagedPaintDevice& device) const {
    for (int page = 0; page < m_pages; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        paintPage(painter, page);
    }
    return true;
}

} // namespace mg::report
