#include "ScheduleRows.h"

#include "Conversions.h"
#include "Failure.h"

#include <limits>

namespace mg {

void appendScheduleRows(const ScheduleCollection& schedule, std::vector<ListViewData::Row>& rows) {
    if (schedule.Count() > std::numeric_limits<qint16>::max())
        throw failures::overflow();
    const auto count = static_cast<qint16>(schedule.Count());
    rows.reserve(rows.size() + static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        ListViewData::Row row;
        row.cells.reserve(static_cast<qsizetype>(kResultsColumns.size()));
        const bool totals = i == schedule.Count();
        row.cells.append(totals ? QString() : numberToText(i));
        row.cells.append(totals ? QString() : dateToText(schedule.Item(i)->InstallmentDate()));
        row.cells.append(numberToText(schedule.Item(i)->OpeningBalance()));
        row.cells.append(numberToText(schedule.Item(i)->PrincipleAmount()));
        row.cells.append(numberToText(schedule.Item(i)->InterestAmount()));
        row.cells.append(numberToText(schedule.Item(i)->ClosingBalance()));
        rows.push_back(std::move(row));
    }
}

} // namespace mg
