// The rows of a plan as a grid: the results grid's columns with "Extra Pmt."
// between "Interest Amt." and "Closing Bal.", one row per instalment and a
// totals row (blank "#" and "Date", the closing cell the total paid). Shared
// by the command line and the planner window, so both show the same text.
#pragma once

#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "results/ListViewData.h"

#include <QStringList>
#include <array>

namespace mg::results {

inline constexpr std::array<const char*, 7> kPlanColumnTitles{
    "#", "Date", "Opening Bal.", "Principle Amt.", "Interest Amt.", "Extra Pmt.", "Closing Bal."};

// Adds the plan grid's column headers.
void addPlanColumns(ListViewData& grid);

// The plan's own figures as the text outputs give them, a line each:
// "Interest Saved: …", "Months Saved: …", "Plan End Date: …".
QStringList planSummaryLines(const planner::Plan& plan);
// "Solved Months: …" and the like.
QString solvedLine(const planner::Solved& solved);

// The cell at a row (0-based; the row after the last instalment is the totals
// row) and column of the plan's grid.
ListCell planCell(const planner::Plan& plan, int row, int column);

// Appends the plan's rows and its totals row to the grid in one insertion;
// the row count must fit 16 bits (the overflow failure otherwise).
void fillPlanRows(const planner::Plan& plan, ListViewData& grid);

} // namespace mg::results
