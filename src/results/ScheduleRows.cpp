#include "results/ScheduleRows.h"

#include "base/Failure.h"

#include <limits>

namespace mg::results {

void appendScheduleRows(const engine::ScheduleCollection& schedule, ListRows& rows) {
    if (schedule.Count() > std::numeric_limits<qint16>::max())
        throw failures::overflow();
    const auto count = static_cast<qint16>(schedule.Count());
    rows.reserve(rows.count() + count);
    for (int i = 1; i <= count; ++i) {
        const bool totals = i == schedule.Count();
        // A row is added whole, after all its cells are made.
        rows.addRow({totals ? ListCell() : ListCell::number(i),
                     totals ? ListCell() : ListCell::date(schedule.Item(i)->InstallmentDate()),
                     ListCell::number(schedule.Item(i)->OpeningBalance()),
                     ListCell::number(schedule.Item(i)->PrincipleAmount()),
                     ListCell::number(schedule.Item(i)->InterestAmount()),
                     ListCell::number(schedule.Item(i)->ClosingBalance())});
    }
}

void addResultsColumns(ListViewData& grid) {
    for (const ResultsColumn& column : kResultsColumns)
        grid.addColumnHeader(QString::fromLatin1(column.title));
}

void fillScheduleRows(const engine::ScheduleCollection& schedule, ListViewData& grid) {
    ListRows rows = scheduleRows();
    try {
        appendScheduleRows(schedule, rows);
    } catch (...) {
        grid.appendRows(std::move(rows));
        throw;
    }
    grid.appendRows(std::move(rows));
}

} // namespace mg::results
