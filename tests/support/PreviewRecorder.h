// The print preview, recorded instead of shown: each request is printed at
// once into a PDF, as the preview's Print button would print it, so a test
// reads what the pages hold (pdftotext) and no preview ever waits.
#pragma once

#include "platform/PrintPreview.h"

#include <QFile>
#include <QList>
#include <QPrinter>
#include <QTemporaryDir>

namespace mgtest {

struct PrintedPreview {
    QString title;
    QString documentName;
    QPageLayout pageLayout;
    QByteArray pdf;
};

struct PreviewRecorder {
    QList<PrintedPreview> previews;
    QTemporaryDir folder;

    void install() {
        mg::platform::PrintPreview::setHandler([this](const mg::platform::PrintRequest& request) {
            const QString path =
                folder.filePath(QStringLiteral("preview%1.pdf").arg(previews.size()));
            {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                printer.setPageLayout(request.pageLayout);
                request.paint(printer);
            }
            QFile file(path);
            QByteArray pdf;
            if (file.open(QIODevice::ReadOnly))
                pdf = file.readAll();
            previews.append({request.title, request.documentName, request.pageLayout, pdf});
        });
    }
    ~PreviewRecorder() { mg::platform::PrintPreview::setHandler({}); }
};

} // namespace mgtest
