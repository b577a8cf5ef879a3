// The results of a loan made by the loan model as the command line prints
// them, in the same four formats as ScheduleReport:
//   text - the instalment and end date as the window labels them, a solved
//          value, the cost lines, then the schedule in the saved file's
//          aligned layout with the model's columns;
//   csv  - a header and one line per row, dot decimals and ISO dates, the
//          totals row last; the cost lines after a blank line;
//   json - the inputs with every term given, the instalment, the end date,
//          the rows (each with its rate, payment and charges), the cost;
//   pdf  - the printable report with the terms and the cost beside the
//          schedule.
// And the cost's own pieces, which the plain schedule's report shares.
#pragma once

#include "cli/ScheduleReport.h"
#include "planner/LoanCost.h"
#include "planner/TermsPlanner.h"
#include "planner/TermsReader.h"

#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace mg::cli {

class TermsReport {
public:
    // The cost is shown when given.
    explicit TermsReport(const planner::TermsPlanner& planner, const planner::TermsPlan& plan,
                         const planner::Cost* cost, planner::TermTexts given,
                         std::optional<planner::Solved> solved = std::nullopt);

    QByteArray render(ScheduleReport::Format format) const;

    // Why a cost has no APR or APRC, in words for the user; none when it has both.
    static std::optional<QString> costFailure(const planner::Cost& cost);
    // "cost": the rates in percent, unrounded, and the totals.
    static QJsonObject costJson(const planner::Cost& cost);
    // The cost lines of the CSV output: "APR:,6.18946799508679" and the like.
    static QStringList costCsv(const planner::Cost& cost);

private:
    QString text() const;
    QString csv() const;
    QString json() const;
    QJsonObject inputsJson() const;

    const planner::TermsPlanner& m_planner;
    const planner::TermsPlan& m_plan;
    const planner::Cost* m_cost;
    planner::TermTexts m_given;
    std::optional<planner::Solved> m_solved;
};

} // namespace mg::cli
