// Entering a text box selects its whole text, so that typing replaces it:
// whenever the focus arrives from elsewhere (Tab, Backtab, a click, a
// shortcut, a command, the window becoming active again), but not when it
// comes back from a popup such as the box's own context menu, since it never
// left: the user's selection stays for the menu's Copy, Cut or Delete. A click
// selects the whole text once it has placed the cursor, unless the user
// dragged a selection of their own. One filter serves every box it watches.
#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace mg::controls {

class SelectAllOnFocus : public QObject {
    Q_OBJECT
public:
    explicit SelectAllOnFocus(QObject* parent) : QObject(parent) {}

    void watch(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box a left click gave the focus to, until that click ends.
    QPointer<QLineEdit> m_clicked;
};

} // namespace mg::controls
