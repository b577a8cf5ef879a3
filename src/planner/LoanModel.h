// A loan document made into a loan, the one way the planner window, a
// comparison and a loan file on the command line all make it: the solve, then
// the loan model's plan and its true cost.
//
// A solve works on a monthly loan without other terms (the extra payments and
// the keep rule aside), the loan the engine's EMI describes; with other terms
// the instalment is a term of its own (a fixed payment), so a solve there is
// refused.
#pragma once

#include "planner/LoanCost.h"
#include "planner/LoanDocument.h"
#include "planner/Solve.h"
#include "planner/TermsPlanner.h"

#include <optional>

namespace mg::planner {

// True when the options hold a term beyond the extra payments and the keep rule.
bool hasLenderTerms(const LoanOptions& options);

// Solves for the unknown input, at 0 % too (where the engine does not
// calculate); the other three inputs are given.
Solution solveLoan(Unknown unknown, const LoanTerms& terms, double instalment);

struct ModelledLoan {
    LoanInputs inputs;            // with the solved input in place
    std::optional<Solved> solved; // the input solved for and its value
    std::optional<TermsPlanner> planner;
    TermsPlan plan;
    // The rates carry their failure, not a throw: a loan can be shown
    // without an APR its flows do not give. None when not asked for.
    std::optional<Cost> cost;
};

// Raises a TermsError for a solve that is refused or finds no answer (with
// the solve's own reason) and for terms that do not fit the loan; a
// floating-point or date fault raises its failure.
ModelledLoan modelLoan(const LoanDocument& document, bool withCost = true);

} // namespace mg::planner
