// One run of marrowgate-schedule: the window's six input tests with its own
// messages, in the Calculate command's order, then the start date, the
// conversions into a fresh calculator, the calculation and the report.
// Nothing reaches standard output unless the whole report could be made.
#pragma once

#include "ScheduleReport.h"

#include <QString>
#include <QTextStream>
#include <optional>

namespace mg {

class ScheduleCommand {
public:
    // Exit statuses.
    static constexpr int kSuccess = 0;
    static constexpr int kCalculationFailed = 1; // the engine's failure, or the report's
    static constexpr int kBadInput = 2;          // a failed test, a bad date, an overflow, usage

    struct Inputs {
        QString principal;
        QString months;
        QString rate;
        QString start; // YYYY-MM-DD
    };

    explicit ScheduleCommand(Inputs inputs);

    // Prints the report on out, or the reason why not on err; returns the exit status.
    int run(ScheduleReport::Format format, QTextStream& out, QTextStream& err) const;

private:
    std::optional<QString> failedInputTest() const;

    Inputs m_inputs;
};

} // namespace mg
