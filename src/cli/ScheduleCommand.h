// One run of marrowgate-schedule, in two steps. Reading: the window's six
// input tests with its own messages, in the Calculate command's order (an
// input given as "?" is the one to solve for and skips its tests; a TERM of
// "?" with a fixed payment or linear amount is a loan that runs until it is
// repaid), the instalment to solve from (above 0 once rounded to cents), the
// start date, the extra payments, a lender's terms and the conversions.
// Computing: the solve, then either the calculation in a fresh calculator and
// the plan, or, with any term or at a rate of 0, the loan model; the cost when
// it is shown; and the report. Nothing reaches standard output unless the
// whole report could be made. One kind of failure has one exit status: what
// the program's own checks refuse is bad input; a failure of the conversions
// or the calculation (an overflow, say) is a failed calculation wherever it
// arises.
#pragma once

#include "cli/ScheduleReport.h"
#include "planner/TermsReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <variant>

namespace mg::cli {

class ScheduleCommand {
public:
    // Exit statuses.
    static constexpr int kSuccess = 0;
    // The conversions' or the engine's failure, the report's, no answer.
    static constexpr int kCalculationFailed = 1;
    // A failed test, an instalment of 0 or below, a bad date or extra, usage.
    static constexpr int kBadInput = 2;

    struct Inputs {
        QString principal;
        QString months;
        QString rate;
        QString start;              // YYYY-MM-DD
        QStringList extras;         // A@K or A@K-L each
        QString keep;               // "emi", "term", or empty when not given
        std::optional<QString> emi; // the instalment to solve from
        planner::TermTexts terms;   // a lender's terms, as written
        bool cost = false;          // --cost
    };

    // The loan the arguments ask for, read and checked.
    struct Request {
        std::optional<planner::Unknown> unknown; // the input to solve for
        std::optional<double> emi;               // the instalment to solve from
        planner::LoanTerms terms;                // the unknown input 0 until solved
        bool isPlan = false;                     // extras or a keep rule given
        planner::Keep keep = planner::Keep::Emi;
        planner::ExtraPayments extras;
        bool model = false;    // made by the loan model: terms given, or a rate of 0
        bool openTerm = false; // a TERM of "?": until the loan is repaid
        bool cost = false;     // the cost shown
        planner::LoanOptions options;
        planner::TermTexts texts; // the terms as written, extras and keep rule included
    };

    // Why a run stops: its exit status and the message for standard error.
    struct Stop {
        int status;
        QString message;
    };

    explicit ScheduleCommand(Inputs inputs);

    // Makes the report in output, or puts the reason why not on err; returns
    // the exit status.
    int run(ScheduleReport::Format format, QByteArray& output, QTextStream& err) const;

    // The first step: its stops are bad input, but for a conversion's failure.
    static std::variant<Request, Stop> read(const Inputs& inputs);
    // The second: the report, or why there is none.
    static std::variant<QByteArray, Stop> compute(const Request& request,
                                                  ScheduleReport::Format format);

private:
    static std::variant<QByteArray, Stop> computeWithTerms(const Request& request,
                                                           const planner::LoanTerms& terms,
                                                           std::optional<planner::Solved> solved,
                                                           ScheduleReport::Format format);

    Inputs m_inputs;
};

} // namespace mg::cli
