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
    endResetModel();
}

int PlanScheduleModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_plan)
        return 0;
    return static_cast<int>(m_plan->rows.size()) + 1;
}

int PlanScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(results::kPlanColumnTitles.size());
}

// The texts of the plan's grid rows, as the command line and Copy show them.
QString PlanScheduleModel::text(int row, int column) const {
    return results::planCell(*m_plan, row, column).text();
}

QVariant PlanScheduleModel::data(const QModelIndex& index, int role) const {
    if (!m_plan || !index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (index.row() == static_cast<int>(m_plan->rows.size())) {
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
        section >= static_cast<int>(results::kPlanColumnTitles.size()))
        return {};
    return QString::fromLatin1(results::kPlanColumnTitles[static_cast<std::size_t>(section)]);
}

} // namespace mg::planner_window
