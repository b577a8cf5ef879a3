// The plug-in's one exported function (see CalcPlugin.h).
#include "platform/automation/AutomationPlugin.h"
#include "plugins/calc/CalcApplication.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT void
mg_calc_create_application(const mg::RegionalSettings* settings,
                           mg::automation::AutomationRef* application) {
    *application = mg::calc::createApplication(*settings);
}

// The declaration the program looks up matches this definition.
static_assert(std::is_same_v<decltype(&mg_calc_create_application), mg::automation::EntryPoint>);
