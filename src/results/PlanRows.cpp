#include "results/PlanRows.h"

#include "base/Conversions.h"
#include "base/Failure.h"

#include <limits>

namespace mg::results {

using namespace Qt::StringLiterals;

QStringList planSummaryLines(const planner::Plan& plan) {
    return {u"Interest Saved: "_s + numberToText(plan.interestSaved),
            u"Months Saved: "_s + QString::number(plan.monthsSaved),
            u"Plan End Date: "_s + dateToText(plan.endDate)};
}

QString solvedLine(const planner::Solved& solved) {
    switch (solved.input) {
    case planner::Unknown::Principal:
        return u"Solved Principal: "_s + numberToText(solved.value);
    case planner::Unknown::Months:
        return u"Solved Months: "_s + numberToText(solved.value);
    case planner::Unknown::Rate:
        break;
    }
    return u"Solved Rate: "_s + numberToText(solved.value);
}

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

} // namespace mg::results
