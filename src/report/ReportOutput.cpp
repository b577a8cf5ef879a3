#include "report/ReportOutput.h"

#include "base/Failure.h"
#include "platform/PrintPreview.h"
#include "platform/SaveDialog.h"
#include "platform/TextFile.h"
#include "report/PdfReport.h"
#include "report/ReportLayout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace mg::report {
namespace {

using namespace Qt::StringLiterals;

Failure printFailure() {
    return {31002, failures::runtimeSource(),
            QCoreApplication::translate("mg::report", "The report could not be printed.")};
}

} // namespace

void previewReport(QWidget* parent, const report::ReportData& data, const QString& title) {
    platform::PrintRequest request;
    request.title = title;
    request.documentName = u"Marrowgate - "_s + data.title;
    request.pageLayout = QPageLayout(report::paperFor(data.locale), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    request.paint = [&data](QPrinter& printer) {
        QPainter painter;
        if (!painter.begin(&printer))
            throw printFailure();
        const report::ReportLayout layout(data, printer);
        const bool printed = layout.print(painter, printer);
        painter.end();
        if (!printed)
            throw printFailure();
    };
    platform::PrintPreview::show(parent, request);
}

QString askForPdfPath(platform::SaveDialog& dialog, const QString& offeredName) {
    if (dialog.Filter().isEmpty())
        dialog.setFileName(offeredName); // later uses offer the last name chosen
    dialog.setDialogTitle(QCoreApplication::translate("mg::report", "Save As PDF"));
    dialog.setFilter(QCoreApplication::translate("mg::report", "PDF Files (*.pdf)") + u"|*.pdf|"_s);
    dialog.setDefaultExt(u"pdf"_s);
    dialog.ShowSave();
    return dialog.FileName();
}

void saveReportAsPdf(const report::ReportData& data, const QString& path) {
    platform::saveBytes(path, report::pdfReport(data));
}

void previewComparison(QWidget* parent, const ComparisonReport& report, const QString& title) {
    platform::PrintRequest request;
    request.title = title;
    request.documentName = u"Marrowgate - "_s + report.title;
    request.pageLayout = QPageLayout(report::paperFor(report.locale), QPageLayout::Landscape,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    request.paint = [&report](QPrinter& printer) {
        QPainter painter;
        if (!painter.begin(&printer))
            throw printFailure();
        paintComparison(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())),
                        report);
        painter.end();
    };
    platform::PrintPreview::show(parent, request);
}

void saveComparisonAsPdf(const ComparisonReport& report, const QString& path) {
    platform::saveBytes(path, comparisonPdf(report));
}

} // namespace mg::report
