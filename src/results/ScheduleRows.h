// The rows of the results grid made from a schedule: "#", "Date", the four
// amounts as text, the totals row (the last entry) with blank "#" and "Date".
// Shared by the window and the command-line schedule so both show the same text.
#pragma once

#include "engine/ScheduleCollection.h"
#include "results/ListViewData.h"

#include <array>

namespace mg::results {

struct ResultsColumn {
    const char* title;
    int widthTwips;
};
inline constexpr std::array<ResultsColumn, 6> kResultsColumns{{{"#", 600},
                                                               {"Date", 1200},
                                                               {"Opening Bal.", 1350},
                                                               {"Principle Amt.", 1550},
                                                               {"Interest Amt.", 1400},
                                                               {"Closing Bal.", 1300}}};

// Appends one row per entry of the schedule, all checked. Every amount and
// date is read from its entry, fetched by position, as its cell is made; the
// cells keep the values and show them as text when read. The entry count must
// fit 16 bits (the overflow failure otherwise). On a failure the rows made so
// far stay in rows.
void appendScheduleRows(const engine::ScheduleCollection& schedule, ListRows& rows);

// Rows with the results grid's columns, for appendScheduleRows.
inline ListRows scheduleRows() {
    return ListRows(static_cast<int>(kResultsColumns.size()));
}

// Adds the results grid's column headers.
void addResultsColumns(ListViewData& grid);

// Appends the schedule's rows to the grid in one insertion. On a failure the
// rows made before it still reach the grid, as if added one by one, and the
// failure goes on.
void fillScheduleRows(const engine::ScheduleCollection& schedule, ListViewData& grid);

} // namespace mg::results
