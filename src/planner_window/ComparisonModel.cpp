#include "planner_window/ComparisonModel.h"

#include <QFont>

namespace mg::planner_window {

using namespace Qt::StringLiterals;

ComparisonModel::ComparisonModel(QObject* parent) : QAbstractTableModel(parent) {}

void ComparisonModel::setComparison(std::shared_ptr<const results::Comparison> comparison) {
    beginResetModel();
    m_comparison = std::move(comparison);
    m_differences =
        m_comparison ? m_comparison->differences() : std::vector<results::ComparedInput>{};
    endResetModel();
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_comparison)
        return 0;
    return kFirstInputRow + static_cast<int>(m_differences.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_comparison ? 0 : m_comparison->size();
}

QString ComparisonModel::explanation(int row, int column) const {
    if (row >= kFirstInputRow)
        return tr("Not the same in every loan: %1")
            .arg(m_differences[static_cast<std::size_t>(row - kFirstInputRow)].text());
    const results::ComparedLoan& loan = m_comparison->loans()[static_cast<std::size_t>(column)];
    if (!loan.loan)
        return tr("%1 could not be worked out: %2").arg(loan.name, loan.failure);
    if (m_comparison->isBest(column, results::ComparisonRow(row)))
        return tr("The best figure of the loans compared: %1")
            .arg(results::comparisonRowTitle(results::ComparisonRow(row)));
    return {};
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_comparison || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool input = row >= kFirstInputRow;
    const bool best = !input && m_comparison->isBest(column, results::ComparisonRow(row));
    switch (role) {
    case Qt::DisplayRole:
        if (input)
            return m_differences[static_cast<std::size_t>(row - kFirstInputRow)].values.value(
                column);
        return m_comparison->cell(column, results::ComparisonRow(row)) +
               (best ? u" \u2605"_s : QString());
    case Qt::FontRole:
        if (best || input) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString why = explanation(row, column);
        return why.isEmpty() ? QVariant() : QVariant(why);
    }
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!m_comparison)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return {};
        if (role == Qt::DisplayRole)
            return m_comparison->loans()[static_cast<std::size_t>(section)].name;
        return {};
    }
    if (section < 0 || section >= rowCount())
        return {};
    const bool input = section >= kFirstInputRow;
    switch (role) {
    case Qt::DisplayRole:
        return input ? m_differences[static_cast<std::size_t>(section - kFirstInputRow)].input
                     : results::comparisonRowTitle(results::ComparisonRow(section));
    case Qt::FontRole:
        if (input) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return input ? QVariant(explanation(section, 0)) : QVariant();
    default:
        return {};
    }
}

} // namespace mg::planner_window
