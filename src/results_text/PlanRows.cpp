#include "PlanRows.h"

#include "Failure.h"

#include <limits>

namespace mg {

void addPlanColumns(ListViewData& grid) {
    for (const char* title : kPlanColumnTitles)
        grid.addColumnHeader(QString::fromLatin1(title));
}

void fillPlanRows(const planner::Plan& plan, ListViewData& grid) {
    if (plan.rows.size() + 1 > static_cast<std::size_t>(std::numeric_limits<qint16>::max()))
        throw failures::overflow();
    ListRows rows(static_cast<int>(kPlanColumnTitles.size()));
    rows.reserve(static_cast<int>(plan.rows.size()) + 1);
    for (const planner::PlanRow& row : plan.rows)
        rows.addRow({ListCell::number(row.number), ListCell::date(row.date),
                     ListCell::number(row.opening), ListCell::number(row.principal),
                     ListCell::number(row.interest), ListCell::number(row.extra),
                     ListCell::number(row.closing)});
    rows.addRow({ListCell(), ListCell(), ListCell::number(0.0),
                 ListCell::number(plan.totals.principal), ListCell::number(plan.totals.interest),
                 ListCell::number(plan.totals.extra), ListCell::number(plan.totals.paid)});
    grid.appendRows(std::move(rows));
}

} // namespace mg
