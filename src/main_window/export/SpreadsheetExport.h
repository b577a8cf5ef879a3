// "Save Results As Excel File": the results grid into a new workbook of the
// spreadsheet application, reached by automation as "Excel.Application". The
// column titles fill row 1; grid row r fills sheet row r + 1 when checked and
// leaves it empty otherwise; sub-items lose every "="; all values go over as
// text, for the application to read as it would typed input. The workbook is
// left open, unsaved and visible; nothing is said on success.
//
// Every numbered step runs under the window's command error trap
// (PushButton13_Click). A failing cell is reported and the export goes on with
// the next one; when the application or its workbook cannot be had (lines 108
// and 110), or goes away later (the office closed, crashed or killed, the
// document closed), that one failure is reported and the command ends, since
// every later step would only fail again. While the application starts, the
// busy pointer shows and the window goes on painting and answering.
#pragma once

#include "results/ListViewData.h"

#include <functional>

class QWidget;

namespace mg::main_window {

// yield runs once per title cell, grid row and written cell, so the window
// stays responsive through a long export.
void exportToSpreadsheet(QWidget* window, const results::ListViewData& grid,
                         const std::function<void()>& yield);

} // namespace mg::main_window
