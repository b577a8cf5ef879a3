// A loan as the planner window holds it and a loan file keeps it: the loan's
// four inputs, the terms a lender writes (the extra payments and the keep
// rule among them), and the one input to solve for from an instalment. The
// amounts are values, not text, so that a file reads the same under any
// regional settings.
#pragma once

#include "planner/LoanOptions.h"
#include "planner/Solve.h"

#include <QString>
#include <optional>

namespace mg::planner {

struct LoanDocument {
    // The input being solved for keeps what was typed in it; the solve
    // replaces it.
    LoanInputs inputs;
    LoanOptions options;
    std::optional<Unknown> solveFor;
    std::optional<double> instalment; // what a solve starts from
    QString name;                     // what a comparison calls it; may be empty
};

} // namespace mg::planner
