// Opening a loan file for a window: only a regular file is read, so that a
// pipe in its place never blocks the window, and no further than a loan file
// can be; a file that does not read gives the message the user sees, naming
// the file and its problem.
#pragma once

#include "planner/LoanDocument.h"

#include <QString>
#include <optional>

namespace mg::planner_window {

struct LoanFileOpened {
    std::optional<planner::LoanDocument> document;
    QString refusal; // when there is no document
};

LoanFileOpened openLoanFileAt(const QString& path);

// The name filters of the loan-file dialogs.
QStringList loanFileFilters();

} // namespace mg::planner_window
