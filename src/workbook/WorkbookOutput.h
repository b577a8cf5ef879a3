// The spreadsheet file of a window: the save dialog readied for it, and the
// file written with the platform's safe write. Shared by the main window's
// "Save As Spreadsheet File…" and the planner's.
#pragma once

#include "workbook/Workbook.h"

#include <QString>

namespace mg::platform {
class SaveDialog;
} // namespace mg::platform

namespace mg::workbook {

// Readies the dialog (title "Save As Spreadsheet File", filter "Excel
// Workbook (*.xlsx)", offeredName at its first use) and shows it: the chosen
// path, or empty when the user cancelled.
QString askForWorkbookPath(platform::SaveDialog& dialog, const QString& offeredName);

// Writes the workbook to path: a new file that replaces the old one only
// once complete. Raises a failure naming the reason.
void saveWorkbook(const QString& path, const WorkbookData& data, const results::ListViewData& grid);

} // namespace mg::workbook
