#include "platform/MessageBox.h"

#include <QMessageBox>

namespace mg::platform {
namespace {
MessageBox::Handler& handler() {
    static MessageBox::Handler h;
    return h;
}
MessageBox::BoxHandler& boxHandler() {
    static MessageBox::BoxHandler h;
    return h;
}
} // namespace

int MessageBox::show(QWidget* parent, const QString& prompt, int style, const QString& title) {
    const MessageRequest request{prompt, style,
                                 title.isEmpty() ? QStringLiteral("Marrowgate") : title};
    if (handler())
        return handler()(request);

    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.prompt);
    switch (style & 0x70) {
    case 16:
        box.setIcon(QMessageBox::Critical);
        break;
    case 32:
        box.setIcon(QMessageBox::Question);
        break;
    case 48:
        box.setIcon(QMessageBox::Warning);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (style & 0x0F) {
    case 1:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case 4:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (boxHandler() ? boxHandler()(box) : box.exec()) {
    case QMessageBox::Cancel:
        return kCancel;
    case QMessageBox::Yes:
        return kYes;
    case QMessageBox::No:
        return kNo;
    default:
        return kOk;
    }
}

void MessageBox::setHandler(Handler h) {
    handler() = std::move(h);
}

void MessageBox::setBoxHandler(BoxHandler h) {
    boxHandler() = std::move(h);
}

} // namespace mg::platform
