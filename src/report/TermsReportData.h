// The printed report of a loan made by the loan model: the loan's inputs and
// every term given beside the results and the loan's cost, the chart of its
// balance and interest, and its schedule with the model's columns. And the
// cost lines that any report gains when the cost is asked for.
#pragma once

#include "planner/LoanCost.h"
#include "planner/Solve.h"
#include "planner/TermsPlanner.h"
#include "planner/TermsReader.h"
#include "report/ReportData.h"

#include <optional>

namespace mg::report {

// The terms given, each as a label and its value in the user's conventions.
QList<LabelValue> termLabels(const planner::LoanOptions& options, const planner::TermTexts& given);

// Adds the cost to the results: APR, APRC, effective rate, total cost of
// credit, total payable and amount financed.
void addCost(ReportData& data, const planner::Cost& cost);

ReportData reportOfTerms(const planner::TermsPlanner& planner, const planner::TermsPlan& plan,
                         const planner::Cost& cost, const planner::TermTexts& given,
                         std::optional<planner::Solved> solved = std::nullopt);

} // namespace mg::report
