// The printed report's layout, for any paged device (a PDF writer, a
// printer, a print preview): the title, the inputs beside the results, a
// plan's summary, the chart, and the schedule table over as many pages as it
// needs with its column titles on every page, each page numbered "Page N of
// M". The layout is measured once for the device's page and resolution;
// pages can then be painted one at a time (a preview) or all in turn.
#pragma once

#include "report/ReportData.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace mg::report {

class ReportLayout {
public:
    // The device's page size (its paintable area) and resolution decide the
    // layout; data must outlive the layout.
    ReportLayout(const ReportData& data, const QPaintDevice& device);

    int pageCount() const { return m_pages; }

    // Paints one page (0-based) with a painter active on a device like the
    // one the layout was made for.
    void paintPage(QPainter& painter, int page) const;

    // Paints every page on the device the painter is active on, starting a
    // new page between them; false when the device refuses a new page.
    bool print(QPainter& painter, QPagedPaintDevice& device) const;

    // Where the chart goes on the first page.
    QRectF chartRect() const { return m_chart; }

private:
    double mm(double millimetres) const { return millimetres * m_dpi / 25.4; }
    int firstRowOf(int page) const;
    int rowsOn(int page) const;
    void paintHeader(QPainter& painter) const;
    double paintTable(QPainter& painter, double top, int first, int count) const;
    void paintFooter(QPainter& painter, int page) const;

    const ReportData& m_data;
    double m_dpi;
    QRectF m_page;
    QFont m_titleFont;
    QFont m_font;
    QFont m_boldFont;
    QFont m_tableFont;
    QFont m_tableBold;
    double m_line = 0.0;      // body line height
    double m_rowHeight = 0.0; // table row height
    double m_footer = 0.0;    // height kept for the footer
    QRectF m_chart;
    double m_tableTopFirst = 0.0; // where the table starts on page 1
    std::vector<double> m_columnWidths;
    int m_firstPageRows = 0;
    int m_rowsPerPage = 1;
    int m_pages = 1;
};

} // namespace mg::report
