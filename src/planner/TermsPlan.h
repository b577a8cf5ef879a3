// A loan made by the loan model: its rows, its totals and the figures its
// reports give beside them. Every amount a row shows is rounded to cents.
#pragma once

#include <vector>

namespace mg::planner {

struct TermsRow {
    int number = 0;
    double date = 0.0; // date value
    double rate = 0.0; // the annual rate in force, in percent
    double opening = 0.0;
    double principal = 0.0;
    double interest = 0.0;
    double extra = 0.0;   // an extra payment (--extra) paid with the instalment
    double charges = 0.0; // the fees and charges paid with it
    double payment = 0.0; // principal + interest
    double closing = 0.0;
};

// Sums of the rounded cells in row order, each rounded; paid is the rounded
// sum of payment, extra and charges.
struct TermsTotals {
    double principal = 0.0;
    double interest = 0.0;
    double extra = 0.0;
    double charges = 0.0;
    double payment = 0.0;
    double paid = 0.0;
};

struct TermsPlan {
    std::vector<TermsRow> rows;
    TermsTotals totals;
    double received = 0.0;        // what the borrower is paid out: the principal
    double owed = 0.0;            // the principal and a financed fee
    double feesAtStart = 0.0;     // fees paid at START, rounded
    double instalment = 0.0;      // the first level instalment (or linear payment), rounded
    double level = 0.0;           // the same unrounded
    double oddDaysInterest = 0.0; // interest of the days before the first regular period
    double endDate = 0.0;         // the last row's date (START without rows)
    // Each instalment's fees and charges (index 0 unused), kept so that a
    // plan made again reuses its room.
    std::vector<double> chargeAt;
};

} // namespace mg::planner
