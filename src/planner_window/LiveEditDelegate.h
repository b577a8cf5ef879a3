// The delegate of the planner's tables: a cell is read as it is typed, not
// only when its editor closes, and the editor keeps its cursor while the
// model takes each keystroke. The editor is named for a screen reader by the
// column and the row.
#pragma once

#include <QStyledItemDelegate>

namespace mg::planner_window {

class LiveEditDelegate : public QStyledItemDelegate {
public:
    // name: translated, "%1" the column's title and "%2" the row's number;
    // description: translated.
    LiveEditDelegate(QObject* parent, QString name, QString description)
        : QStyledItemDelegate(parent), m_name(std::move(name)),
          m_description(std::move(description)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    QString m_name;
    QString m_description;
};

} // namespace mg::planner_window
