// The plan's schedule as the planner window shows it: the results grid's
// columns with "Extra Pmt.", one row per instalment and the totals row, the
// cells' texts made only when a view asks for them, so a plan of 32767
// instalments costs nothing until its rows are shown. A loan made by the
// loan model shows its own columns.
#pragma once

#include "planner/LoanPlanner.h"
#include "planner/TermsPlan.h"
#include "results/TermsRows.h"

#include <QAbstractTableModel>

namespace mg::planner_window {

class PlanScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PlanScheduleModel(QObject* parent = nullptr);

    // The plan shown (null for none); it must outlive its showing.
    void setPlan(const planner::Plan* plan);
    // A change of the plan shown in place: announced before it is made, and
    // the plan to show (null for none) once it is made.
    void beginPlanChange();
    void endPlanChange(const planner::Plan* plan);
    // The same for a loan made by the loan model: its rows at its own dates,
    // with "Payment", and "Charges" when it has any.
    void endTermsChange(const planner::TermsPlan* plan);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(int row, int column) const;

    int lastRow() const;

    const planner::Plan* m_plan = nullptr;
    const planner::TermsPlan* m_terms = nullptr;
    std::vector<results::TermsColumn> m_columns;
};

} // namespace mg::planner_window
