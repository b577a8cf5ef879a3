#include "planner_window/PlanScheduleModel.h"

#include "results/PlanRows.h"

#include <QFont>

namespace mg::planner_window {

PlanScheduleModel::PlanScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

void PlanScheduleModel::setPlan(const planner::Plan* plan) {
    beginPlanChange();
    endPlanChange(plan);
}

void PlanScheduleModel::beginPlanChange() {
    beginResetModel();
}

void PlanScheduleModel::endPlanChange(const planner::Plan* plan) {
    m_plan = plan;
    m_terms = nullptr;
    m_columns.clear();
    endResetModel();
}

void PlanScheduleModel::endTermsChange(const planner::TermsPlan* plan) {
    m_plan = nullptr;
    m_terms = plan;
    m_columns = plan ? results::termsColumns(*plan) : std::vector<results::TermsColumn>{};
    endResetModel();
}

int PlanScheduleModel::lastRow() const {
    return m_terms  ? static_cast<int>(m_terms->rows.size())
           : m_plan ? static_cast<int>(m_plan->rows.size())
                    : -1;
}

int PlanScheduleModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return lastRow() + 1;
}

int PlanScheduleModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_terms ? static_cast<int>(m_columns.size())
                   : static_cast<int>(results::kPlanColumnTitles.size());
}

// The texts of the plan's grid rows, as the command line and Copy show them.
QString PlanScheduleModel::text(int row, int column) const {
    if (m_terms)
        return results::termsCell(*m_terms, row, m_columns[static_cast<std::size_t>(column)])
            .text();
    return results::planCell(*m_plan, row, column).text();
}

QVariant PlanScheduleModel::data(const QModelIndex& index, int role) const {
    if ((!m_plan && !m_terms) || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (index.row() == lastRow()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant PlanScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return {};
    if (m_terms)
        return QString::fromLatin1(
            results::termsColumnTitle(m_columns[static_cast<std::size_t>(section)]));
    return QString::fromLatin1(results::kPlanColumnTitles[static_cast<std::size_t>(section)]);
}

} // namespace mg::planner_window
