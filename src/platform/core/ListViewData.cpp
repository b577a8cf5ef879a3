#include "ListViewData.h"

#include "Failure.h"

namespace mg {

ListViewData::ListViewData(QObject* parent) : QAbstractTableModel(parent) {}

QString ListViewData::columnHeaderText(int column) const {
    if (column < 1 || column > columnHeaderCount())
        throw failures::indexOutOfBounds();
    return m_headers.at(column - 1);
}

void ListViewData::addColumnHeader(const QString& text) {
    const int at = columnHeaderCount();
    beginInsertColumns({}, at, at);
    m_headers.append(text);
    for (Row& r : m_rows)
        r.cells.append(QString());
    endInsertColumns();
    changed();
}

int ListViewData::addItem(const QString& text, bool checked) {
    Row r;
    r.cells.resize(std::max(1, columnHeaderCount()));
    r.cells[0] = text;
    r.checked = checked;
    const int at = itemCount();
    beginInsertRows({}, at, at);
    m_rows.push_back(std::move(r));
    endInsertRows();
    changed();
    return at + 1;
}

const ListViewData::Row& ListViewData::row(int item) const {
    if (item < 1 || item > itemCount())
        throw failures::indexOutOfBounds();
    return m_rows[static_cast<size_t>(item - 1)];
}

ListViewData::Row& ListViewData::row(int item) {
    return const_cast<Row&>(std::as_const(*this).row(item));
}

void ListViewData::setSubItem(int item, int subItem, const QString& text) {
    Row& r = row(item);
    if (subItem < 1 || subItem >= columnHeaderCount())
        throw failures::indexOutOfBounds();
    if (r.cells.size() <= subItem)
        r.cells.resize(columnHeaderCount());
    r.cells[subItem] = text;
    const QModelIndex at = index(item - 1, subItem);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
    changed();
}

QString ListViewData::itemText(int item) const { return row(item).cells.value(0); }

QString ListViewData::subItemText(int item, int subItem) const {
    const Row& r = row(item);
    if (subItem < 1 || subItem >= columnHeaderCount())
        throw failures::indexOutOfBounds();
    return r.cells.value(subItem);
}

bool ListViewData::isChecked(int item) const { return row(item).checked; }

void ListViewData::setChecked(int item, bool checked) {
    row(item).checked = checked;
    const QModelIndex at = index(item - 1, 0);
    Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
    changed();
}

void ListViewData::appendRows(std::vector<Row> rows) {
    if (rows.empty())
        return;
    const int at = itemCount();
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (Row& r : rows) {
        r.cells.resize(std::max(1, columnHeaderCount()));
        m_rows.push_back(std::move(r));
    }
    endInsertRows();
    changed();
}

void ListViewData::clear() {
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    changed();
}

int ListViewData::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : itemCount();
}

int ListViewData::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnHeaderCount();
}

QVariant ListViewData::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= itemCount() || index.column() >= columnHeaderCount())
        return {};
    const Row& r = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return r.cells.value(index.column());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return r.checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ListViewData::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0)
        return false;
    setChecked(index.row() + 1, value.toInt() == Qt::Checked);
    return true;
}

QVariant ListViewData::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnHeaderCount())
        return m_headers.at(section);
    return {};
}

Qt::ItemFlags ListViewData::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace mg
