// The rows of a loan made by the loan model as a grid: the plan grid's
// columns, with "Charges" when any instalment carries a fee or charge,
// "Extra Pmt." when extras were paid, and "Payment" (principal and interest)
// before "Closing Bal."; a totals row last. And the cost lines the text
// outputs give ("APR: ...").
#pragma once

#include "planner/LoanCost.h"
#include "planner/TermsPlan.h"
#include "results/ListViewData.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace mg::results {

enum class TermsColumn {
    Number,
    Date,
    Opening,
    Principal,
    Interest,
    Extra,
    Charges,
    Payment,
    Closing
};

// The columns the plan shows, in their order.
std::vector<TermsColumn> termsColumns(const planner::TermsPlan& plan);
const char* termsColumnTitle(TermsColumn column);

// The value at a row (0-based; the row after the last instalment is the
// totals row) and column: the number, the date value, or the amount; none
// for the totals row's number and date.
std::optional<double> termsValue(const planner::TermsPlan& plan, int row, TermsColumn column);
// The same as a cell of the grid.
ListCell termsCell(const planner::TermsPlan& plan, int row, TermsColumn column);

// Adds the columns and appends the rows in one insertion; the row count must
// fit 16 bits (the overflow failure otherwise).
void fillTermsGrid(const planner::TermsPlan& plan, ListViewData& grid);

// A rate in percent as the cost lines show it: two decimals, a half rounded
// up (as the EU directives ask), in the user's conventions.
QString percentText(double percent);

// "APR: …", "APRC: …", "Effective Rate: …", "Total Cost of Credit: …",
// "Total Payable: …", "Amount Financed: …"; rates that have no figure are
// left out.
QStringList costLines(const planner::Cost& cost);

} // namespace mg::results
