#include "SaveDialog.h"

#include "MessageBox.h"

#include <QFileDialog>
#include <QFileInfo>

namespace mg {
namespace {
SaveDialog::Handler& handler() {
    static SaveDialog::Handler h;
    return h;
}
} // namespace

void SaveDialog::setHandler(Handler h) {
    handler() = std::move(h);
}

QStringList SaveDialog::nameFilters() const {
    // Pairs of description and pattern separated by bars; Qt shows the
    // description, which already names its pattern.
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const QString& pattern = parts.at(i + 1);
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        filters.append(description);
    }
    return filters;
}

QString SaveDialog::askForName() {
    const Request request{m_title, nameFilters(), m_fileName};
    if (handler())
        return handler()(request);
    QFileDialog dialog(m_parent, m_title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked below, the same way in tests
    dialog.setNameFilters(request.nameFilters);
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SaveDialog::ShowSave() {
    for (;;) {
        const QString chosen = askForName();
        if (chosen.isEmpty()) {
            m_fileName.clear();
            return;
        }
        m_fileName = chosen;
        const QFileInfo file(chosen);
        if (!file.exists() || file.isDir())
            return;
        const QString question =
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(file.fileName());
        if (MessageBox::show(m_parent, question, MessageBox::kYesNo + MessageBox::kExclamation,
                             QStringLiteral("Confirm Save As")) == MessageBox::kYes)
            return;
    }
}

} // namespace mg
