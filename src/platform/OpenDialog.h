// The open-file dialog: a title and name filters in Qt's form
// ("Marrowgate Loans (*.mgloan)"). It keeps the folder of the last file
// chosen between uses. Tests set the next answer instead of showing a dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace mg::platform {

class OpenDialog {
public:
    explicit OpenDialog(QWidget* parent) : m_parent(parent) {}

    void setTitle(const QString& title) { m_title = title; }
    void setNameFilters(const QStringList& filters) { m_filters = filters; }

    // Shows the dialog modally; the chosen path, or empty when the user
    // cancelled.
    QString ask();

    // Test seam: answers the next dialogs (the chosen path, or empty to
    // cancel) without showing one.
    struct Request {
        QString title;
        QStringList nameFilters;
    };
    using Handler = std::function<QString(const Request&)>;
    static void setHandler(Handler handler);

private:
    QWidget* m_parent;
    QString m_title;
    QStringList m_filters;
    QString m_folder;
};

} // namespace mg::platform
