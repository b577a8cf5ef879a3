// One run of marrowgate-schedule: the window's six input tests with its own
// messages, in the Calculate command's order (an input given as "?" is the
// one to solve for and skips its tests), the instalment to solve from, the
// start date, the extra payments, the conversions into a fresh calculator,
// the solve, the calculation, the plan and the report. Nothing reaches
// standard output unless the whole report could be made.
#pragma once

#include "cli/ScheduleReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace mg::cli {

class ScheduleCommand {
public:
    // Exit statuses.
    static constexpr int kSuccess = 0;
    static constexpr int kCalculationFailed = 1; // the engine's failure, the report's, no answer
    static constexpr int kBadInput = 2; // a failed test, a bad date or extra, an overflow, usage

    struct Inputs {
        QString principal;
        QString months;
        QString rate;
        QString start;              // YYYY-MM-DD
        QStringList extras;         // A@K or A@K-L each
        QString keep;               // "emi", "term", or empty when not given
        std::optional<QString> emi; // the instalment to solve from
    };

    explicit ScheduleCommand(Inputs inputs);

    // Makes the report in output, or puts the reason why not on err; returns
    // the exit status.
    int run(ScheduleReport::Format format, QByteArray& output, QTextStream& err) const;

private:
    Inputs m_inputs;
};

} // namespace mg::cli
