#include "platform/SaveDialog.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QPointer>

namespace mg::platform {
namespace {

SaveDialog::Handler& handler() {
    static SaveDialog::Handler h;
    return h;
}

// The names a filter's patterns (separated by semicolons) list. "*.*" lists
// every file, named with a dot or not, as on the desktop the filter was
// written for; Qt would list only names with a dot.
QStringList listedNames(const QString& patterns) {
    QStringList names;
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << (pattern.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*")
                                                             : pattern.trimmed());
    return names;
}

// Gives the dialog's listing the filters' own matching. The dialog's file
// model is reached through this identity proxy, the way Qt offers to get at
// it; each choice of a filter sets the names it lists, after the dialog set
// its own. On choosing a filter the dialog also gives a typed name the
// filter's extension, which for "*.*" turns "schedule.txt" into "schedule.*":
// such a name gets back what the user typed.
class FilterMatching : public QIdentityProxyModel {
public:
    FilterMatching(QFileDialog& dialog, QHash<QString, QStringList> listed)
        : QIdentityProxyModel(&dialog), m_listed(std::move(listed)) {
        dialog.setProxyModel(this);
        m_name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (m_name)
            connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
                m_previousName = m_nameNow;
                m_nameNow = text;
            });
        connect(&dialog, &QFileDialog::filterSelected, this, &FilterMatching::apply);
    }

    void apply(const QString& filter) {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files || !m_listed.contains(filter))
            return;
        const QStringList names = m_listed.value(filter);
        files->setNameFilters(names);
        if (m_name && names.contains(QStringLiteral("*"))) {
            const QString suffix = QFileInfo(m_previousName).suffix();
            if (!suffix.isEmpty() &&
                m_name->text() == m_previousName.chopped(suffix.size()) + QLatin1Char('*'))
                m_name->setText(m_previousName);
        }
    }

private:
    QHash<QString, QStringList> m_listed;
    QPointer<QLineEdit> m_name;
    QString m_previousName;
    QString m_nameNow;
};

} // namespace

QString SaveDialog::withDefaultExt(const QString& path) const {
    const QFileInfo chosen(path);
    // A name that is already there (a file, a link, a pipe, a device) is the
    // one the user picked: it is asked about or refused as it is named.
    if (m_defaultExt.isEmpty() || !chosen.suffix().isEmpty() || chosen.exists() ||
        chosen.isSymLink())
        return path;
    // "plan." has a dot but no extension: it becomes "plan.pdf", not "plan..pdf".
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
           m_defaultExt;
}

void SaveDialog::setHandler(Handler h) {
    handler() = std::move(h);
}

QList<SaveDialog::NameFilter> SaveDialog::filterPairs() const {
    // Pairs of description and pattern separated by bars; Qt shows the
    // description, which already names its pattern.
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    QList<NameFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const QString& pattern = parts.at(i + 1);
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        filters.append({description, listedNames(pattern)});
    }
    return filters;
}

QStringList SaveDialog::nameFilters() const {
    QStringList filters;
    for (const NameFilter& filter : filterPairs())
        filters.append(filter.text);
    return filters;
}

QString SaveDialog::askForName() {
    const Request request{m_title, nameFilters(), m_fileName};
    if (handler())
        return handler()(request);
    QFileDialog dialog(m_parent, m_title);
    // Qt's own dialog, whose listing follows the filters as meant; a
    // desktop's dialog would read "*.*" as names with a dot only.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked below, the same way in tests
    QHash<QString, QStringList> listed;
    for (const NameFilter& filter : filterPairs())
        listed.insert(filter.text, filter.listedNames);
    auto* matching = new FilterMatching(dialog, listed);
    dialog.setNameFilters(request.nameFilters);
    matching->apply(dialog.selectedNameFilter());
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
        m_fileName = withDefaultExt(chosen);
        const QFileInfo file(m_fileName);
        // Only a file is replaced; a folder, pipe or device is the save's to refuse.
        if (!file.exists() || !file.isFile())
            return;
        const QString question =
            QCoreApplication::translate("mg::platform::SaveDialog",
                                        "%1 already exists.\nDo you want to replace it?")
                .arg(file.fileName());
        if (MessageBox::show(m_parent, question, MessageBox::kYesNo + MessageBox::kExclamation,
                             QCoreApplication::translate("mg::platform::SaveDialog",
                                                         "Confirm Save As")) == MessageBox::kYes)
            return;
    }
}

} // namespace mg::platform
