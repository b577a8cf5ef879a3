// "Excel.Application" on this platform: LibreOffice Calc, driven over UNO
// through Calc's own API.
//
// Members, called by name (case does not matter, as in Excel):
//   application  Workbooks (get), Visible (get/set)
//   Workbooks    Add (call/get): a new, unsaved spreadsheet in its own window
//   a workbook   ActiveSheet, Cells, Columns, AutoFit, Value (CalcObjects.h)
// Values set on cells are read as the user would type them, under the
// program's regional settings as they were when the application was created.
// Documents stay open, unsaved and under the user's control when the objects
// are released.
#pragma once

#include "base/Conversions.h"
#include "platform/automation/AutomationObject.h"

namespace mg::calc {

// Connects to the office (see CalcSession.h); raises "ActiveX component
// can't create object" when no office can be reached.
automation::AutomationRef createApplication(const RegionalSettings& settings);

} // namespace mg::calc
