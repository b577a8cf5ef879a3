#include "planner_window/ExtrasModel.h"

#include "controls/PlainText.h"
#include "planner_window/RowProblems.h"

#include <QColor>
#include <algorithm>
#include <array>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

constexpr std::array<const char*, 3> kTitles{
    QT_TRANSLATE_NOOP("mg::planner_window::ExtrasModel", "Amount"),
    QT_TRANSLATE_NOOP("mg::planner_window::ExtrasModel", "First Month"),
    QT_TRANSLATE_NOOP("mg::planner_window::ExtrasModel", "Last Month")};

QString& cell(ExtraRow& row, int column) {
    return column == 0 ? row.amount : column == 1 ? row.first : row.last;
}
const QString& cell(const ExtraRow& row, int column) {
    return column == 0 ? row.amount : column == 1 ? row.first : row.last;
}

// A cell holds one line: tabs and line breaks (pasted ones) become spaces,
// so that a row is always remembered as the three cells it shows.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

} // namespace

ExtrasModel::ExtrasModel(QObject* parent) : QAbstractTableModel(parent) {}

void ExtrasModel::setRows(QList<ExtraRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    for (ExtraRow& row : m_rows)
        for (int column = 0; column < 3; ++column)
            cell(row, column) = oneLine(cell(row, column));
    m_problems.clear();
    endResetModel();
}

int ExtrasModel::addRow(const ExtraRow& row) {
    const int at = static_cast<int>(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
    return at;
}

void ExtrasModel::removeRowAt(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    forgetRow(m_problems, row);
    endRemoveRows();
}

void ExtrasModel::insertRowAt(int at, const ExtraRow& row) {
    at = std::clamp(at, 0, static_cast<int>(m_rows.size()));
    beginInsertRows({}, at, at);
    m_rows.insert(at, row);
    makeRoomAt(m_problems, at);
    endInsertRows();
}

void ExtrasModel::markProblems(const QList<ExtraRowProblem>& problems) {
    const bool same =
        problems.size() == m_problems.size() &&
        std::equal(problems.begin(), problems.end(), m_problems.begin(),
                   [](const ExtraRowProblem& a, const ExtraRowProblem& b) {
                       return a.row == b.row && a.column == b.column && a.message == b.message;
                   });
    if (same)
        return;
    m_problems = problems;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(static_cast<int>(m_rows.size()) - 1, 2),
                           {Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

const ExtraRowProblem* ExtrasModel::problemAt(int row, int column) const {
    for (const ExtraRowProblem& p : m_problems)
        if (p.row == row && static_cast<int>(p.column) == column)
            return &p;
    return nullptr;
}

int ExtrasModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ExtrasModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kTitles.size());
}

QVariant ExtrasModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ExtraRow& row = m_rows[index.row()];
    const ExtraRowProblem* problem = problemAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // A bad cell's colours are a fixed pair, readable under any theme.
    case Qt::BackgroundRole:
        return problem ? QVariant(QColor(0xff, 0xd8, 0xd8)) : QVariant();
    case Qt::ForegroundRole:
        return problem ? QVariant(QColor(0x60, 0x00, 0x00)) : QVariant();
    case Qt::ToolTipRole:
        if (problem)
            return controls::plainToolTip(problem->message); // it quotes the row
        [[fallthrough]];
    case Qt::AccessibleDescriptionRole:
        if (problem)
            return problem->message;
        return index.column() == 2 && cell(row, 2).trimmed().isEmpty()
                   ? tr("Empty: the extra is paid at the first month only")
                   : QVariant();
    default:
        return {};
    }
}

bool ExtrasModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    QString& text = cell(m_rows[index.row()], index.column());
    const QString line = oneLine(value.toString());
    if (text == line)
        return true;
    text = line;
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant ExtrasModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < static_cast<int>(kTitles.size())
                   ? tr(kTitles[static_cast<std::size_t>(section)])
                   : QVariant();
    return section + 1;
}

Qt::ItemFlags ExtrasModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace mg::planner_window
