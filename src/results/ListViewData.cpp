#include "results/ListViewData.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"

#include <algorithm>
#include <iterator>

namespace mg::results {
namespace {

// Appends a row `width` cells wide: the given cells, as many as fit, then blanks.
template <typename It>
void appendRow(std::vector<ListCell>& cells, It first, std::size_t given, std::size_t width) {
    const std::size_t kept = std::min(given, width);
    cells.insert(cells.end(), first, std::next(first, static_cast<std::ptrdiff_t>(kept)));
    cells.resize(cells.size() + width - kept);
}

// Moves `rows` rows laid out `fromWidth` cells wide onto the end of `to`, each
// made `width` cells wide.
void relayRows(std::vector<ListCell>& to, std::vector<ListCell>& from, std::size_t fromWidth,
               std::size_t rows, std::size_t width) {
    to.reserve(to.size() + rows * width);
    for (std::size_t r = 0; r < rows; ++r)
        appendRow(
            to, std::make_move_iterator(from.begin() + static_cast<std::ptrdiff_t>(r * fromWidth)),
            fromWidth, width);
}

} // namespace

// ---------------------------------------------------------------- ListCell

ListCell ListCell::number(double value) {
    ListCell cell;
    cell.m_content = Number{value};
    return cell;
}

ListCell ListCell::date(double dateValue) {
    if (!date::isValid(dateValue))
        throw failures::invalidCall();
    ListCell cell;
    cell.m_content = Date{dateValue};
    return cell;
}

QString ListCell::text() const {
    if (const auto* text = std::get_if<QString>(&m_content))
        return *text;
    if (const auto* number = std::get_if<Number>(&m_content))
        return numberToText(number->value);
    return dateToText(std::get<Date>(m_content).value);
}

ListCell::Kind ListCell::kind() const {
    if (std::holds_alternative<Number>(m_content))
        return Kind::Number;
    if (std::holds_alternative<Date>(m_content))
        return Kind::Date;
    return Kind::Text;
}

double ListCell::value() const {
    if (const auto* number = std::get_if<Number>(&m_content))
        return number->value;
    if (const auto* date = std::get_if<Date>(&m_content))
        return date->value;
    return 0.0;
}

// ---------------------------------------------------------------- ListRows

ListRows::ListRows(int columns) : m_columns(std::max(1, columns)) {}

void ListRows::reserve(int rows) {
    const auto n = static_cast<std::size_t>(std::max(0, rows));
    m_cells.reserve(n * static_cast<std::size_t>(m_columns));
    m_checked.reserve(n);
}

void ListRows::addRow(std::initializer_list<ListCell> cells, bool checked) {
    appendRow(m_cells, cells.begin(), cells.size(), static_cast<std::size_t>(m_columns));
    m_checked.push_back(checked ? 1 : 0);
}

const ListCell& ListRows::cell(int row, int column) const {
    if (column < 0 || column >= m_columns)
        throw failures::indexOutOfBounds();
    return m_cells.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
                      static_cast<std::size_t>(column));
}

QStringList ListRows::texts(int row) const {
    QStringList texts;
    for (int c = 0; c < m_columns; ++c)
        texts.append(cell(row, c).text());
    return texts;
}

// ---------------------------------------------------------------- ListViewData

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
    const int stride = columnHeaderCount();
    if (stride != m_stride) {
        // Rarely with rows present (headers come first): lay them out again.
        std::vector<ListCell> cells;
        relayRows(cells, m_cells, static_cast<std::size_t>(m_stride), m_checked.size(),
                  static_cast<std::size_t>(stride));
        m_cells = std::move(cells);
        m_stride = stride;
    }
    endInsertColumns();
    changed();
}

int ListViewData::addItem(const QString& text, bool checked) {
    const int at = itemCount();
    beginInsertRows({}, at, at);
    const ListCell first(text);
    appendRow(m_cells, &first, 1, static_cast<std::size_t>(m_stride));
    m_checked.push_back(checked ? 1 : 0);
    endInsertRows();
    changed();
    return at + 1;
}

std::size_t ListViewData::rowIndex(int item) const {
    if (item < 1 || item > itemCount())
        throw failures::indexOutOfBounds();
    return static_cast<std::size_t>(item - 1);
}

void ListViewData::setSubItem(int item, int subItem, const QString& text) {
    const std::size_t r = rowIndex(item);
    if (subItem < 1 || subItem >= columnHeaderCount())
        throw failures::indexOutOfBounds();
    m_cells[r * static_cast<std::size_t>(m_stride) + static_cast<std::size_t>(subItem)] = text;
    const QModelIndex at = index(item - 1, subItem);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
    changed();
}

QString ListViewData::itemText(int item) const {
    return cellAt(rowIndex(item), 0).text();
}

QString ListViewData::subItemText(int item, int subItem) const {
    const std::size_t r = rowIndex(item);
    if (subItem < 1 || subItem >= columnHeaderCount())
        throw failures::indexOutOfBounds();
    return cellAt(r, subItem).text();
}

const ListCell& ListViewData::cell(int item, int column) const {
    const std::size_t r = rowIndex(item);
    if (column < 1 || column > std::max(1, columnHeaderCount()))
        throw failures::indexOutOfBounds();
    return cellAt(r, column - 1);
}

bool ListViewData::isChecked(int item) const {
    return m_checked[rowIndex(item)] != 0;
}

void ListViewData::setChecked(int item, bool checked) {
    m_checked[rowIndex(item)] = checked ? 1 : 0;
    const QModelIndex at = index(item - 1, 0);
    Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
    changed();
}

void ListViewData::appendRows(ListRows rows) {
    if (rows.count() == 0)
        return;
    const int at = itemCount();
    beginInsertRows({}, at, at + rows.count() - 1);
    if (m_checked.empty() && rows.m_columns == m_stride) {
        // The usual case, a cleared grid filled: the rows' block becomes the grid's.
        m_cells = std::move(rows.m_cells);
        m_checked = std::move(rows.m_checked);
    } else {
        relayRows(m_cells, rows.m_cells, static_cast<std::size_t>(rows.m_columns),
                  rows.m_checked.size(), static_cast<std::size_t>(m_stride));
        m_checked.insert(m_checked.end(), rows.m_checked.begin(), rows.m_checked.end());
    }
    endInsertRows();
    changed();
}

void ListViewData::clear() {
    if (m_checked.empty())
        return;
    beginResetModel();
    m_cells = {}; // gives the block back: a cleared grid holds no memory
    m_checked = {};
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
    const auto r = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return cellAt(r, index.column()).text();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checked[r] != 0 ? Qt::Checked : Qt::Unchecked;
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

} // namespace mg::results
