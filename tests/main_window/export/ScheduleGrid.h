// The results grid as the window fills it after calculating 100000 over
// 12 months at 12 % from 31 January 2024 under United States conventions:
// six columns, twelve instalments and the totals row, every row checked.
#pragma once

#include "Conversions.h"
#include "DateValue.h"
#include "ListViewData.h"
#include "ScheduleRows.h"
#include "WorkedExample.h"
#include "clsLoanCalculator.h"

#include <QDate>
#include <QLocale>
#include <memory>

namespace mgtest {

inline void fillScheduleGrid(mg::ListViewData& grid) {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const mg::ResultsColumn& column : mg::kResultsColumns)
        grid.addColumnHeader(QString::fromLatin1(column.title));
    grid.appendRows(workedExampleRows());
}

} // namespace mgtest
