// The content of a report-view list: column headers and rows of text cells,
// each row with a checked flag. The window's grid shows it; the output
// commands read it through the 1-based accessors, which raise the
// index-out-of-bounds failure for a row or column that is not (or no longer)
// there. generation() changes on every change of content, so a reader that
// yields to the event loop can tell that the list changed under it.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace mg {

class ListViewData : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        QStringList cells; // item text, then sub-items 1..n-1
        bool checked = true;
    };

    explicit ListViewData(QObject* parent = nullptr);

    // Column headers (1-based).
    int columnHeaderCount() const { return static_cast<int>(m_headers.size()); }
    QString columnHeaderText(int column) const;
    void addColumnHeader(const QString& text);

    // Items (1-based); sub-items 1 .. columnHeaderCount() - 1.
    int itemCount() const { return static_cast<int>(m_rows.size()); }
    int addItem(const QString& text, bool checked = true); // returns the new item's index
    void setSubItem(int item, int subItem, const QString& text);
    QString itemText(int item) const;
    QString subItemText(int item, int subItem) const;
    bool isChecked(int item) const;
    void setChecked(int item, bool checked);
    void appendRows(std::vector<Row> rows); // one insertion for many rows
    void clear();

    quint64 generation() const { return m_generation; }

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const Row& row(int item) const;
    Row& row(int item);
    void changed() { ++m_generation; }

    QStringList m_headers;
    std::vector<Row> m_rows;
    quint64 m_generation = 0;
};

} // namespace mg
