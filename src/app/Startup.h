// The shared start-up procedures the program hands to its main window.
#pragma once

#include "main_window/Form1.h"

namespace mg {

Form1::StartupProcedures startupProcedures();

} // namespace mg
