#include "planner_window/LiveEditDelegate.h"

#include <QLineEdit>

namespace mg::planner_window {

QWidget* LiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        auto* self = const_cast<LiveEditDelegate*>(this);
        connect(line, &QLineEdit::textEdited, self,
                [self, line] { Q_EMIT self->commitData(line); });
        const QString column = index.model()->headerData(index.column(), Qt::Horizontal).toString();
        line->setAccessibleName(m_name.arg(column).arg(index.row() + 1));
        line->setAccessibleDescription(m_description);
    }
    return editor;
}

void LiveEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && line->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

} // namespace mg::planner_window
