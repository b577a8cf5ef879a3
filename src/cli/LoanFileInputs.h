// A loan file on the command line (--loan FILE): the document turned into
// the arguments that give the same loan, so that the file's loan is read,
// checked and computed by the very path the arguments take and the output is
// the same in every format. Numbers are written back in the user's
// conventions with every digit they need, days as YYYY-MM-DD, and a term is
// given only when it differs from its default, as a file keeps it.
#pragma once

#include "base/RegionalSettings.h"
#include "cli/ScheduleCommand.h"
#include "planner/LoanDocument.h"

#include <variant>

namespace mg::cli {

// The arguments of the file's loan, or why the file cannot stand for any
// (bad input): a solve without the instalment to solve from, or an open
// term without a fixed payment or linear amount.
std::variant<ScheduleCommand::Inputs, ScheduleCommand::Stop>
inputsOfLoan(const planner::LoanDocument& document,
             const RegionalSettings& rs = RegionalSettings::current());

} // namespace mg::cli
