#include "report/PdfReport.h"

#include "base/Failure.h"
#include "report/ReportLayout.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace mg::report {

using namespace Qt::StringLiterals;

QPageSize paperFor(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QByteArray pdfReport(const ReportData& data) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(paperFor(data.locale), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(u"Marrowgate - "_s + data.title);
        writer.setCreator(u"Marrowgate"_s);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Failure(31001, failures::runtimeSource(), u"The PDF could not be made."_s);
        const ReportLayout layout(data, writer);
        const bool printed = layout.print(painter, writer);
        painter.end();
        if (!printed)
            throw Failure(31001, failures::runtimeSource(), u"The PDF could not be made."_s);
    }
    return bytes;
}

} // namespace mg::report
