// The shared start-up procedures the program hands to its main window.
#pragma once

#include "main_window/Form1.h"

namespace mg::app {

main_window::Form1::StartupProcedures startupProcedures();

} // namespace mg::app
