// Creates automation objects from their program identifiers. The one
// identifier the program uses, "Excel.Application", reaches LibreOffice Calc
// through the spreadsheet backend, a plug-in loaded on first use (see
// CalcPlugin.h and calc/CalcApplication.h) when the build has LibreOffice's
// SDK; any other identifier, a plug-in that cannot be loaded (not installed,
// the UNO libraries missing) or an application that cannot be reached raises
// the automation failure "ActiveX component can't create object". Tests put
// their own creator in place of the platform's.
#pragma once

#include "platform/automation/AutomationObject.h"

#include <QString>
#include <functional>

namespace mg::automation {

class AutomationFactory {
public:
    using Creator = std::function<AutomationRef(const QString& programId)>;

    // The new object; raises a failure when it cannot be created.
    static AutomationRef create(const QString& programId);

    // Replaces the platform's creator (tests); an empty creator restores it.
    static void setCreator(Creator creator);

    // The spreadsheet plug-in to load in place of the program's own (tests);
    // an empty path restores the lookup beside the program and in its
    // private library folder.
    static void setBackendFile(const QString& path);
};

} // namespace mg::automation
