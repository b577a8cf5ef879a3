// The save-file dialog: flags, title and a filter of description|pattern
// pairs ("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"). The dialog object
// keeps its last file name between uses and adds no extension unless given a
// default one.
// Choosing a regular file that exists asks before replacing it; answering no
// goes back to the dialog. "All Files (*.*)" lists every file, also those whose
// names have no dot. Tests set the next answer instead of showing a dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace mg::platform {

class SaveDialog {
public:
    explicit SaveDialog(QWidget* parent) : m_parent(parent) {}

    qint32 Flags() const { return m_flags; }
    void setFlags(qint32 flags) { m_flags = flags; }
    const QString& DialogTitle() const { return m_title; }
    void setDialogTitle(const QString& title) { m_title = title; }
    const QString& Filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    const QString& FileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    // The extension ("pdf") a chosen name without one gets, unless something
    // is already there under the name as chosen; added before the question
    // whether to replace a file of that name. Empty for none.
    const QString& DefaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString& extension) { m_defaultExt = extension; }

    // Shows the dialog modally; FileName() is then the chosen path, or empty
    // when the user cancelled.
    void ShowSave();

    // The name filters of Filter() in Qt's form ("Text Files (*.txt)", ...).
    QStringList nameFilters() const;

    // One filter as the dialog shows it, and the file names it lists ("*.*"
    // lists every file, whether or not its name has a dot).
    struct NameFilter {
        QString text;
        QStringList listedNames;
    };
    QList<NameFilter> filterPairs() const;

    // Test seam: answers the next dialogs (the chosen path, or empty to cancel)
    // without showing one. The request gives the title, filters and offered name.
    struct Request {
        QString title;
        QStringList nameFilters;
        QString offeredName;
    };
    using Handler = std::function<QString(const Request&)>;
    static void setHandler(Handler handler);

private:
    QString askForName();
    QString withDefaultExt(const QString& path) const;

    QWidget* m_parent;
    qint32 m_flags = 0;
    QString m_title;
    QString m_filter;
    QString m_fileName;
    QString m_defaultExt;
};

} // namespace mg::platform
