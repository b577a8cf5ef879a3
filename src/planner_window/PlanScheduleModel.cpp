#include "PlanScheduleModel.h"

#include "Conversions.h"
#include "PlanRows.h"

#include <QFont>

namespace mg {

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
    return parent.isValid() ? 0 : static_cast<int>(kPlanColumnTitles.size());
}

// The texts of the plan's grid rows (PlanRows): amounts as the window shows
// numbers, the totals row with blank "#" and "Date" and the total paid last.
QString PlanScheduleModel::text(int row, int column) const {
    const auto count = static_cast<int>(m_plan->rows.size());
    if (row == count) {
        const planner::PlanTotals& t = m_plan->totals;
        switch (column) {
        case 0:
        case 1:
            return {};
        case 2:
            return numberToText(0.0);
        case 3:
            return numberToText(t.principal);
        case 4:
            return numberToText(t.interest);
        case 5:
            return numberToText(t.extra);
        default:
            return numberToText(t.paid);
        }
    }
    const planner::PlanRow& r = m_plan->rows[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        return QString::number(r.number);
    case 1:
        return dateToText(r.date);
    case 2:
        return numberToText(r.opening);
    case 3:
        return numberToText(r.principal);
    case 4:
        return numberToText(r.interest);
    case 5:
        return numberToText(r.extra);
    default:
        return numberToText(r.closing);
    }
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
        section >= static_cast<int>(kPlanColumnTitles.size()))
        return {};
    return QString::fromLatin1(kPlanColumnTitles[static_cast<std::size_t>(section)]);
}

} // namespace mg
