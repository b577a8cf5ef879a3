// The print preview: the pages of a document shown before printing, with
// the desktop's print dialog a click away. The document paints itself on
// whatever printer the preview hands it (the preview's pages, then the real
// printer). Tests install a handler so that no preview ever waits for a
// person; the handler gets the request and may paint it where it likes.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace mg::platform {

struct PrintRequest {
    QString title;          // the preview window's title
    QString documentName;   // what the print queue calls the job
    QPageLayout pageLayout; // the paper, its orientation and margins
    // Paints every page on the printer; raises a failure when it cannot.
    std::function<void(QPrinter&)> paint;
};

class PrintPreview {
public:
    // Shows the preview modally over parent and returns when it is closed.
    // A failure of the painting is raised here, once the preview is closed.
    static void show(QWidget* parent, const PrintRequest& request);

    // Replaces the real preview (tests); an empty handler restores it.
    using Handler = std::function<void(const PrintRequest&)>;
    static void setHandler(Handler handler);
};

} // namespace mg::platform
