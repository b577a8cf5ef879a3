// The program's icon, for its windows and the application.
#pragma once

#include <QIcon>

namespace mg::main_window {

// The icon in each of its sizes, read from the program's resources.
QIcon programIcon();

} // namespace mg::main_window
