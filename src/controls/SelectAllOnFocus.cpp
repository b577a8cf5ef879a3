#include "controls/SelectAllOnFocus.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace mg::controls {

void SelectAllOnFocus::watch(QLineEdit* box) {
    box->installEventFilter(this);
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason)
            break;
        // The focus comes before the press is handled, which then places the
        // cursor or starts a selection: the whole text waits for the release.
        if (reason == Qt::MouseFocusReason && QGuiApplication::mouseButtons() & Qt::LeftButton) {
            m_clicked = box;
            break;
        }
        box->selectAll();
        break;
    }
    case QEvent::FocusOut:
        m_clicked = nullptr;
        break;
    case QEvent::MouseButtonRelease:
        if (m_clicked == box && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_clicked = nullptr;
            if (!box->hasSelectedText())
                box->selectAll();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mg::controls
