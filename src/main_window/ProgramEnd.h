// Closing the main window ends the program at once, also in the middle of a
// long command. begin() marks the program as ending and ends every event loop
// that runs, the program's own and any nested one (a dialog's, a wait's); a
// loop started later returns at once. From then on the commands' yield raises
// Ending, the command error trap takes it without a report and runs no further
// step of any command, so each command unwinds at once back to the event loop
// that ends the program. Nothing more is delivered: no file, no clipboard, no
// cell, no message.
#pragma once

class QObject;

namespace mg::main_window {

class ProgramEnd {
public:
    // What the commands' yield raises once the program is ending. No
    // std::exception, so no handler of ordinary failures takes it for one.
    struct Ending {};

    // The program ends: its main window was closed. The state lasts as long
    // as that window does, so a test's next window starts afresh.
    static void begin(QObject& mainWindow);
    static bool ending();
    // Raises Ending when the program is ending.
    static void raiseIfEnding();
};

} // namespace mg::main_window
