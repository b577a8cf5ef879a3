// The results as text, the one composition the command line prints and the
// planner window copies: the figures a line each (the EMI and the end date as
// the window labels them, then a plan's summary, a solved value and a loan's
// cost lines when there are any), a blank line, and the grid in the saved
// file's aligned layout.
#pragma once

#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "results/ListViewData.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mg::results {

// Every line ends with lineEnd; raises what the aligned layout raises.
QString resultsText(double emi, const QString& endDate, const ListViewData& grid,
                    const planner::Plan* plan, const std::optional<planner::Solved>& solved,
                    const QString& lineEnd, const QStringList& costLines = {});

} // namespace mg::results
