#include "planner_window/TermsRowsModel.h"

#include "controls/PlainText.h"
#include "planner_window/RowProblems.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

namespace mg::planner_window {
namespace {

// A cell holds one line: tabs and line breaks (pasted ones) become spaces,
// so that a row is always remembered as the cells it shows.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

} // namespace

TermsRowsModel::TermsRowsModel(QList<const char*> titles, QObject* parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles)) {}

QStringList TermsRowsModel::fitted(QStringList row) const {
    row.resize(m_titles.size());
    for (QString& cell : row)
        cell = oneLine(cell);
    return row;
}

bool TermsRowsModel::isBlank(const QStringList& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

void TermsRowsModel::setRows(QList<QStringList> rows) {
    beginResetModel();
    m_rows.clear();
    for (QStringList& row : rows)
        m_rows.append(fitted(std::move(row)));
    m_problems.clear();
    endResetModel();
}

int TermsRowsModel::addRow() {
    const int at = static_cast<int>(m_rows.size());
    insertRowAt(at, {});
    return at;
}

void TermsRowsModel::removeRowAt(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    forgetRow(m_problems, row);
    endRemoveRows();
}

void TermsRowsModel::insertRowAt(int at, const QStringList& row) {
    at = std::clamp(at, 0, static_cast<int>(m_rows.size()));
    beginInsertRows({}, at, at);
    m_rows.insert(at, fitted(row));
    makeRoomAt(m_problems, at);
    endInsertRows();
}

void TermsRowsModel::markProblems(const QList<TermsRowProblem>& problems) {
    if (problems == m_problems)
        return;
    m_problems = problems;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0),
                           index(static_cast<int>(m_rows.size()) - 1, columnCount() - 1),
                           {Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

const TermsRowProblem* TermsRowsModel::problemAt(int row, int column) const {
    for (const TermsRowProblem& p : m_problems)
        if (p.row == row && p.column == column)
            return &p;
    return nullptr;
}

int TermsRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TermsRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant TermsRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TermsRowProblem* problem = problemAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows[index.row()].value(index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // A bad cell's colours are a fixed pair, readable under any theme.
    case Qt::BackgroundRole:
        return problem ? QVariant(QColor(0xff, 0xd8, 0xd8)) : QVariant();
    case Qt::ForegroundRole:
        return problem ? QVariant(QColor(0x60, 0x00, 0x00)) : QVariant();
    case Qt::ToolTipRole:
        return problem ? QVariant(controls::plainToolTip(problem->message)) : QVariant();
    case Qt::AccessibleDescriptionRole:
        return problem ? QVariant(problem->message) : QVariant();
    default:
        return {};
    }
}

bool TermsRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    QString& text = m_rows[index.row()][index.column()];
    const QString line = oneLine(value.toString());
    if (text == line)
        return true;
    text = line;
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant TermsRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        // The titles are the terms panel's words.
        return section >= 0 && section < m_titles.size()
                   ? QCoreApplication::translate("mg::planner_window::TermsPanel",
                                                 m_titles[section])
                   : QVariant();
    return section + 1;
}

Qt::ItemFlags TermsRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace mg::planner_window
