#include "Startup.h"

namespace mg {

Form1::StartupProcedures startupProcedures() { return {}; }

} // namespace mg
