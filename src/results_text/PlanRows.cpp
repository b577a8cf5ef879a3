#include "PlanRows.h"

#include "Failure.h"

#include <limits>

namespace mg {

void addPlanColumns(ListViewData& grid) {
    for (const char* title : kPlanColumnTitles)
        grid.addColumnHeader(QString::fromLatin1(title));
}

ListCell planCell(const planner::Plan& plan, int row, int column) {
    if (row == static_cast<int>(plan.rows.size())) {
        const planner::PlanTotals& t = plan.totals;
        switch (column) {
        case 0:
        case 1:
            return {};
        case 2:
            return ListCell::number(0.0);
        case 3:
            return ListCell::number(t.principal);
        case 4:
            return ListCell::number(t.interest);
        case 5:
            return ListCell::number(t.extra);
        default:
            return ListCell::number(t.paid);
        }
    }
    const planner::PlanRow& r = plan.rows[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        return ListCell::number(r.number);
    case 1:
        return ListCell::date(r.date);
    case 2:
        return ListCell::number(r.opening);
    case 3:
        return ListCell::number(r.principal);
    case 4:
        return ListCell::number(r.interest);
    case 5:
        return ListCell::number(r.extra);
    default:
        return ListCell::number(r.closing);
    }
}

void fillPlanRows(const planner::Plan& plan, ListViewData& grid) {
    if (plan.rows.size() + 1 > static_cast<std::size_t>(std::numeric_limits<qint16>::max()))
        throw failures::overflow();
    const auto count = static_cast<int>(plan.rows.size()) + 1; // the totals row last
    ListRows rows(static_cast<int>(kPlanColumnTitles.size()));
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.addRow({planCell(plan, row, 0), planCell(plan, row, 1), planCell(plan, row, 2),
                     planCell(plan, row, 3), planCell(plan, row, 4), planCell(plan, row, 5),
                     planCell(plan, row, 6)});
    grid.appendRows(std::move(rows));
}

} // namespace mg
