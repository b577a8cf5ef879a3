// A plan of a loan with extra payments, made by the engine's own arithmetic,
// beside the engine's schedule of the same loan (the baseline).
//
// Each instalment k of n starts from the balance b: interest = r × b and
// principal = E − interest, with r and E the engine's monthly rate and
// unrounded EMI; then, with x the extra at k:
//   - the last instalment (k = n) is the engine's own: no extra, closing 0;
//     but with the keep rule "emi", once an extra has lowered the balance,
//     a last instalment whose principal covers the balance takes just that
//     balance, so that nobody pays back more than is owed;
//   - if the rounded principal covers the balance, it is the final, smaller
//     instalment: principal = balance, no extra, closing 0;
//   - if the rounded principal and the extra cover it, the extra pays the rest
//     and the loan is paid off;
//   - otherwise the balance falls by the rounded principal and the extra, and
//     with the keep rule "term" an extra makes E the engine's EMI of the new
//     balance over the instalments left.
// Every amount a row shows is rounded to cents. With no extras a plan is the
// engine's schedule, row for row.
//
// A LoanPlanner runs the engine once for its loan; plan() then costs one pass
// over the instalments, so a window can keep the planner while only the
// extras or the keep rule change.
#pragma once

#include "engine/ScheduleCollection.h"
#include "planner/ExtraPayments.h"
#include "planner/LoanTerms.h"

#include <QString>
#include <optional>
#include <vector>

namespace mg::planner {

enum class Keep {
    Emi, // the instalment stays, the term shortens
    Term // the term stays, the instalment is recomputed after each extra
};

QString keepName(Keep keep); // "emi", "term"
std::optional<Keep> keepNamed(const QString& name);

// One instalment of a plan, every amount rounded to cents.
struct PlanRow {
    int number = 0;
    double date = 0.0; // date value
    double opening = 0.0;
    double principal = 0.0;
    double interest = 0.0;
    double extra = 0.0;
    double closing = 0.0;
};

// Sums of the rounded cells in row order, each rounded; paid is the rounded
// sum of the three.
struct PlanTotals {
    double principal = 0.0;
    double interest = 0.0;
    double extra = 0.0;
    double paid = 0.0;
};

// The engine's schedule of the loan and what its totals row reads.
struct Baseline {
    double emi = 0.0;          // rounded, as the window shows it
    double emiUnrounded = 0.0; // the engine's EMIAmount
    double endDate = 0.0;
    double totalPrincipal = 0.0;
    double totalInterest = 0.0;
    double totalPaid = 0.0;
    int instalments = 0;                    // rows without the totals row
    engine::ScheduleCollectionRef schedule; // the engine's own rows, totals row last
};

struct Plan {
    Keep keep = Keep::Emi;
    std::vector<PlanRow> rows;
    PlanTotals totals;
    double interestSaved = 0.0; // baseline's total interest less the plan's, rounded
    int monthsSaved = 0;        // the baseline's instalments less the plan's
    double endDate = 0.0;       // the last row's date (the baseline's end without rows)
    double lastEmi = 0.0;       // the instalment in force at the end, rounded
    // The extra at each instalment as the plan took it from the list
    // (index 0 unused), kept so that a plan made again reuses its room.
    std::vector<double> extraAt;
};

class LoanPlanner {
public:
    // Runs the engine's calculation of the loan; raises its component failure.
    explicit LoanPlanner(const LoanTerms& terms);

    const LoanTerms& terms() const { return m_terms; }
    const Baseline& baseline() const { return m_baseline; }

    // The plan with these extras. The extras must fit the loan
    // (firstExtraProblem; the invalid-call failure otherwise); a
    // floating-point or date fault raises its failure.
    Plan plan(const ExtraPayments& extras, Keep keep) const;
    // The same into a plan made before, reusing its room for the rows: a
    // window that replans as the user types allocates nothing after the first.
    void plan(const ExtraPayments& extras, Keep keep, Plan& into) const;

private:
    LoanTerms m_terms;
    Baseline m_baseline;
};

} // namespace mg::planner
