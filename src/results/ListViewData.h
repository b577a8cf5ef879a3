// The content of a report-view list: column headers and rows of cells, each
// row with a checked flag. The window's grid shows it; the output commands
// read it through the 1-based accessors, which raise the index-out-of-bounds
// failure for a row or column that is not (or no longer) there.
// generation() changes on every change of content, so a reader that yields to
// the event loop can tell that the list changed under it.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <variant>
#include <vector>

namespace mg::results {

// One cell: a text, or a number or date kept as its value. A value's text is
// made (numberToText, dateToText) whenever the cell is read, so a schedule of
// 200,000 cells costs no text until it is shown or copied. The program's
// regional settings are fixed for its run, so the text is the same every time.
class ListCell {
public:
    ListCell() = default;
    ListCell(QString text) : m_content(std::move(text)) {} // implicit: a text is a cell
    static ListCell number(double value);
    // Raises the invalid-call failure for a value that is no valid date, as
    // making its text would.
    static ListCell date(double dateValue);

    QString text() const;

    // What the cell holds: a text, or a number or date value (value()).
    enum class Kind { Text, Number, Date };
    Kind kind() const;
    double value() const; // 0 for a text

private:
    struct Number {
        double value;
    };
    struct Date {
        double value;
    };
    std::variant<QString, Number, Date> m_content;
};

// Rows made for one insertion into a list: `columns` cells a row, laid out
// one row after another.
class ListRows {
public:
    explicit ListRows(int columns);

    int columns() const { return m_columns; }
    int count() const { return static_cast<int>(m_checked.size()); }
    void reserve(int rows);
    // Adds a row; cells beyond `columns` are dropped, missing ones are blank.
    void addRow(std::initializer_list<ListCell> cells, bool checked = true);

    // 0-based.
    const ListCell& cell(int row, int column) const;
    bool isChecked(int row) const { return m_checked.at(static_cast<std::size_t>(row)) != 0; }
    QStringList texts(int row) const;

private:
    friend class ListViewData;
    int m_columns;
    std::vector<ListCell> m_cells;
    std::vector<char> m_checked;
};

class ListViewData : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListViewData(QObject* parent = nullptr);

    // Column headers (1-based).
    int columnHeaderCount() const { return static_cast<int>(m_headers.size()); }
    QString columnHeaderText(int column) const;
    void addColumnHeader(const QString& text);

    // Items (1-based); sub-items 1 .. columnHeaderCount() - 1.
    int itemCount() const { return static_cast<int>(m_checked.size()); }
    int addItem(const QString& text, bool checked = true); // returns the new item's index
    void setSubItem(int item, int subItem, const QString& text);
    QString itemText(int item) const;
    QString subItemText(int item, int subItem) const;
    // The cell itself (column 1 the item's, the others its sub-items'), with
    // its value kept: the failure for no such item or column.
    const ListCell& cell(int item, int column) const;
    bool isChecked(int item) const;
    void setChecked(int item, bool checked);
    void appendRows(ListRows rows); // one insertion for many rows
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
    std::size_t rowIndex(int item) const; // 0-based; the failure for no such item
    const ListCell& cellAt(std::size_t row, int column) const {
        return m_cells[row * static_cast<std::size_t>(m_stride) + static_cast<std::size_t>(column)];
    }
    void changed() { ++m_generation; }

    QStringList m_headers;
    // Every row has m_stride cells (one at least, for the item text), held in
    // one block: a grid of 32767 rows is one allocation, not 200,000.
    int m_stride = 1;
    std::vector<ListCell> m_cells;
    std::vector<char> m_checked;
    quint64 m_generation = 0;
};

} // namespace mg::results
