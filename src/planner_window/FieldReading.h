// What the planner window's fields say, read into a loan: the three typed
// inputs pass the same tests as the main window's (emptiness first, then the
// numeric test, with the same messages) and the same conversions; a solve
// replaces one of them by the value the instalment gives. The extra payments
// come from the rows of the extras table, each read as "A@K" or "A@K-L".
// Every problem names the field (or the table cell) it belongs to, in words.
#pragma once

#include "planner/ExtraPayments.h"
#include "planner/LoanTerms.h"
#include "planner/Solve.h"

#include <QList>
#include <QString>
#include <optional>

namespace mg::planner_window {

enum class SolveFor { None, Months, Principal, Rate };

QString solveForName(SolveFor solveFor); // "none", "months", "principal", "rate"
std::optional<SolveFor> solveForNamed(const QString& name);
std::optional<planner::Unknown> unknownOf(SolveFor solveFor);

enum class PlannerField { Principal, Months, Rate, Instalment };

struct FieldProblem {
    PlannerField field;
    QString message;
};

// The fields as typed.
struct PlannerTexts {
    QString principal;
    QString months;
    QString rate;
    double startDate = 0.0;
    SolveFor solveFor = SolveFor::None;
    QString instalment;
};

struct LoanReading {
    std::optional<planner::LoanTerms> terms; // when every field reads
    std::optional<planner::Solved> solved;   // the solved input, if any
    QList<FieldProblem> problems;            // one at most per field
    std::optional<double> instalment;        // what a solve starts from, when it reads
};

// How the fields are read: the plain planner's way by default; the loan
// model's takes a rate of 0 and makes the solve itself.
struct LoanReadingRules {
    bool zeroRate = false;
    bool solve = true;
};

// Reads the fields; solving runs the planner's solve for the unknown input.
LoanReading readLoan(const PlannerTexts& texts, LoanReadingRules rules = {});

// One row of the extras table as typed: an empty last month means the first.
struct ExtraRow {
    QString amount;
    QString first;
    QString last;

    bool isBlank() const;
    QString written() const; // "A@K" or "A@K-L"
};

enum class ExtraColumn { Amount = 0, First = 1, Last = 2 };

struct ExtraRowProblem {
    int row = 0; // 0-based
    ExtraColumn column = ExtraColumn::Amount;
    QString message;
};

struct ExtrasReading {
    planner::ExtraPayments extras;
    QList<ExtraRowProblem> problems; // the first of each row, in row order
};

// Reads the rows, blank ones skipped; with terms, also whether each extra
// fits the loan.
ExtrasReading readExtras(const QList<ExtraRow>& rows, const planner::LoanTerms* terms);

} // namespace mg::planner_window
