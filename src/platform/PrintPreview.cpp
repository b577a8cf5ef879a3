#include "platform/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>

namespace mg::platform {
namespace {

PrintPreview::Handler& handler() {
    static PrintPreview::Handler h;
    return h;
}

} // namespace

void PrintPreview::setHandler(Handler h) {
    handler() = std::move(h);
}

void PrintPreview::show(QWidget* parent, const PrintRequest& request) {
    if (handler()) {
        handler()(request);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(request.pageLayout);
    printer.setDocName(request.documentName);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(request.title);
    // A failure must not pass through the dialog's own event handling: it is
    // kept and raised once the dialog is closed.
    std::exception_ptr failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        try {
            request.paint(*target);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    dialog.exec();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace mg::platform
