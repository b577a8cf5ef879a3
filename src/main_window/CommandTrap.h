// The error trap every command handler of the main window arms. Each numbered
// step runs through run(line, step): a failure is shown in the command error
// report, naming the handler and the line, and the handler then goes on with
// the step that follows, exactly as its table of steps says. Once the program
// is ending (ProgramEnd.h) no step runs any more and nothing is reported.
#pragma once

#include "main_window/ProgramEnd.h"

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

namespace mg::main_window {

class CommandTrap {
public:
    // Shows a report: the failure's description, the handler, the line.
    using Reporter = std::function<void(const QString& prompt)>;

    CommandTrap(QWidget* window, QString handlerName);

    // Runs one step; true when it finished, false when it failed and was
    // reported, or when the program is ending (the step then runs not at all,
    // or its failure goes unreported).
    template <typename Step> bool run(int line, Step&& step) noexcept {
        if (ProgramEnd::ending())
            return false;
        try {
            std::forward<Step>(step)();
            return !ProgramEnd::ending();
        } catch (...) {
            if (!ProgramEnd::ending())
                report(line, std::current_exception());
            return false;
        }
    }

    // The prompt of the command error report.
    static QString prompt(const QString& description, const QString& handlerName, int line);

private:
    void report(int line, const std::exception_ptr& failure) noexcept;

    QWidget* m_window;
    QString m_handlerName;
};

} // namespace mg::main_window
