// The meeting point of the program and its spreadsheet backend, a plug-in
// (marrowgate-calc.so) that the program loads on the first export and keeps
// loaded. The plug-in exports one function, looked up by this name.
#pragma once

#include "base/Conversions.h"
#include "platform/automation/AutomationObject.h"

namespace mg::automation {

inline constexpr char kEntryPoint[] = "mg_calc_create_application";

// Creates "Excel.Application" under these regional settings into *application;
// raises the automation failure when the office cannot be reached.
using EntryPoint = void (*)(const RegionalSettings* settings, AutomationRef* application);

} // namespace mg::automation
