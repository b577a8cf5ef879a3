// The results as a spreadsheet file (.xlsx), written through libxlsxwriter,
// for a user without an office or a script: the schedule (or a plan's) on a
// sheet of its own, the amounts as numbers with two decimals, the dates as
// dates in the user's short date format, the column titles bold over a
// frozen header row, the totals row, the columns as wide as their texts; a
// second sheet with the inputs, the EMI and a plan's summary beside the
// plain schedule's; for a plan, a line chart of its balance. The file comes
// as bytes, for the caller's own safe write (platform::saveBytes) or for
// standard output.
#pragma once

#include "engine/clsLoanCalculator.h"
#include "planner/LoanCost.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "planner/TermsPlanner.h"
#include "report/ReportData.h"
#include "results/ListViewData.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mg::workbook {

// One line of the summary sheet: its label and one value, or for a plan the
// plain schedule's value and the plan's.
struct SummaryLine {
    QString label;
    results::ListCell value;
    std::optional<results::ListCell> planValue;
};

struct WorkbookData {
    QString tableSheet;        // "Schedule" or "Plan"
    QStringList summaryTitles; // over the values: empty, or the schedule's and the plan's
    QList<SummaryLine> summary;
    bool balanceChart = false; // a line chart of the table's "Closing Bal." column
};

// The workbook of a calculation (the command line), with the solved input if any.
WorkbookData workbookOfSchedule(const engine::clsLoanCalculator& calculator,
                                std::optional<planner::Solved> solved = std::nullopt);
// The workbook of a plan beside its planner's plain schedule.
WorkbookData workbookOfPlan(const planner::LoanPlanner& planner, const planner::Plan& plan,
                            const planner::ExtraPayments& extras,
                            std::optional<planner::Solved> solved = std::nullopt);
// The workbook of a loan made with a lender's terms, with its cost when it is
// shown.
WorkbookData workbookOfTerms(const planner::TermsPlanner& planner, const planner::TermsPlan& plan,
                             const planner::Cost* cost,
                             std::optional<planner::Solved> solved = std::nullopt);
// The workbook of the main window's grid: its inputs and results as the
// window shows them, numbers and dates read back under the user's settings.
WorkbookData workbookOfGrid(const report::GridInputs& inputs);

// The file: the grid's columns and its checked rows (a last row without a
// number is the totals row) on the table sheet, the summary on the second.
// Raises a failure naming the reason when the file cannot be made.
QByteArray xlsxFile(const WorkbookData& data, const results::ListViewData& grid);

// The user's short date format as a spreadsheet number format ("M/d/yyyy"
// becomes "m/d/yyyy", "dd.MM.yyyy" "dd.mm.yyyy"), literal characters escaped.
QString dateNumberFormat(const QString& shortDateFormat);

} // namespace mg::workbook
