#include "platform/OpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace mg::platform {

namespace {

OpenDialog::Handler& handler() {
    static OpenDialog::Handler h;
    return h;
}

} // namespace

void OpenDialog::setHandler(Handler h) {
    handler() = std::move(h);
}

QString OpenDialog::ask() {
    QString chosen;
    if (handler()) {
        chosen = handler()(Request{m_title, m_filters});
    } else {
        QFileDialog dialog(m_parent, m_title, m_folder);
        // Qt's own dialog, as the save dialog is, so that both look alike.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(m_filters);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen.isEmpty())
        m_folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace mg::platform
