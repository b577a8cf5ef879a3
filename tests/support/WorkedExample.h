// The worked example as grid rows: 100000 over 12 months at 12 %, starting
// 31 January 2024, computed by the real engine.
#pragma once

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "engine/clsLoanCalculator.h"
#include "results/ListViewData.h"
#include "results/ScheduleRows.h"
#include "support/Loan.h"

#include <QDate>
#include <QLocale>

namespace mgtest {

inline mg::results::ListRows workedExampleRows() {
    mg::engine::clsLoanCalculator calculator;
    setLoan(calculator.getLoanDetails(), 100000.0, 12, 12.0,
            mg::date::fromQDate(QDate(2024, 1, 31)));
    calculator.CalculateEMI();
    mg::results::ListRows rows = mg::results::scheduleRows();
    mg::results::appendScheduleRows(*calculator.getScheduleData(), rows);
    return rows;
}

// The results grid as the window fills it after calculating the worked example
// under United States conventions: six columns, twelve instalments and the
// totals row, every row checked.
inline void fillScheduleGrid(mg::results::ListViewData& grid) {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
    mg::results::addResultsColumns(grid);
    grid.appendRows(workedExampleRows());
}

} // namespace mgtest
