// The results of one calculation as the command line prints them:
//   text - the EMI and end date as the window labels them, then the schedule
//          in the saved file's aligned layout (same rows, padding and tabs),
//          with "\n" line ends; all in the user's conventions;
//   csv  - a header of the grid's column titles and one line per row, dot
//          decimals and ISO dates whatever the locale, the totals row's
//          number and date left empty;
//   json - the inputs, the EMI, the end date and the rows, amounts as JSON
//          numbers, dates ISO, the totals row's number and date null;
//   pdf  - the printable report (inputs, results, chart, schedule);
//   xlsx - a spreadsheet file: the schedule's rows with the numbers and dates
//          as values, and a sheet with the inputs and results.
// A plan adds its "Extra Pmt." column and its summary against the plain
// schedule; a solve adds the solved value; the cost, when given, its lines
// (TermsReport's). Every JSON row has "payment" (principal and interest) and
// "charges" (none: a plain loan has no charges).
#pragma once

#include "engine/clsLoanCalculator.h"
#include "planner/LoanCost.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "results/ListViewData.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace mg::cli {

class ScheduleReport {
public:
    enum class Format { Text, Csv, Json, Pdf, Xlsx };

    // The format of a --format value ("text", "csv", "json", "pdf", "xlsx"), if it is one.
    static std::optional<Format> formatNamed(const QString& name);

    // The calculator must hold a successful calculation; a plan comes with
    // the planner that made it and the extras it was made with.
    explicit ScheduleReport(const engine::clsLoanCalculator& calculator,
                            const planner::LoanPlanner* planner = nullptr,
                            const planner::Plan* plan = nullptr, planner::ExtraPayments extras = {},
                            std::optional<planner::Solved> solved = std::nullopt,
                            std::optional<planner::Cost> cost = std::nullopt);

    // Raises what the conversions raise (the overflow failure when the
    // schedule has more rows than the grid's 16-bit count allows, for text),
    // and the report's failure when the PDF cannot be made.
    QByteArray render(Format format) const;

private:
    void fillGrid(results::ListViewData& grid) const;
    QString text() const;
    QString csv() const;
    QString json() const;
    QByteArray pdf() const;
    QByteArray xlsx() const;

    const engine::clsLoanCalculator& m_calculator;
    const planner::LoanPlanner* m_planner;
    const planner::Plan* m_plan;
    planner::ExtraPayments m_extras;
    std::optional<planner::Solved> m_solved;
    std::optional<planner::Cost> m_cost;
};

} // namespace mg::cli
