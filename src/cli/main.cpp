// marrowgate-schedule: the loan calculation of the window on the command line,
// with the same engine, input tests, conversions and aligned layout, and the
// loan planner's extra payments, solves and printable report.
#include "BuildConfig.h"
#include "base/Translations.h"
#include "cli/CommandLine.h"
#include "cli/CompareCommand.h"
#include "cli/FlowsCommand.h"
#include "cli/LoanFileInputs.h"
#include "cli/ScheduleCommand.h"
#include "cli/ScheduleReport.h"
#include "planner/LoanFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;
using mg::cli::ScheduleCommand;
using mg::cli::ScheduleReport;

namespace {

// Every message on standard error begins with the program's name, as
// messages of command-line programs do.
QTextStream& error(QTextStream& err) {
    return err << QCoreApplication::applicationName() << u": "_s;
}

int usageError(QTextStream& err, const QString& message) {
    error(err) << message << u'\n'
               << QCoreApplication::translate("mg::cli", "Try '%1 --help' for more information.")
                      .arg(QCoreApplication::applicationName())
               << u'\n';
    return ScheduleCommand::kBadInput;
}

// The value of an option given once, the last of one given more often.
std::optional<QString> given(const QCommandLineParser& parser, const char* name) {
    const QString option = QString::fromLatin1(name);
    return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
}

mg::planner::TermTexts termsGiven(const QCommandLineParser& parser) {
    mg::planner::TermTexts t;
    t.frequency = given(parser, "frequency");
    t.accelerated = parser.isSet(u"accelerated"_s);
    t.compounding = given(parser, "compounding");
    t.firstPayment = given(parser, "first-payment");
    t.dayCount = given(parser, "day-count");
    t.dailyInterest = parser.isSet(u"daily-interest"_s);
    t.rateChanges = parser.values(u"rate-change"_s);
    t.interestOnly = given(parser, "interest-only");
    t.amortizeOver = given(parser, "amortize-over");
    t.balloon = given(parser, "balloon");
    t.repayment = given(parser, "repayment");
    t.step = given(parser, "step");
    t.payment = given(parser, "payment");
    t.roundUp = given(parser, "round-up");
    t.adjustLast = parser.isSet(u"adjust-last"_s);
    t.fees = parser.values(u"fee"_s);
    t.financedFee = given(parser, "financed-fee");
    t.charges = parser.values(u"charge"_s);
    return t;
}

int writeOut(const QByteArray& output, QTextStream& err) {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(output) != output.size() ||
        !out.flush()) {
        error(err) << QCoreApplication::translate("mg::cli", "Cannot write to standard output.")
                   << u'\n';
        return ScheduleCommand::kCalculationFailed;
    }
    return ScheduleCommand::kSuccess;
}

// --flows: a quote's cash flows from a file or standard input.
int checkQuote(const QCommandLineParser& parser, ScheduleReport::Format format, QTextStream& err) {
    if (!parser.positionalArguments().isEmpty())
        return usageError(err, QCoreApplication::translate(
                                   "mg::cli", "--flows takes no PRINCIPAL, TERM, RATE or START."));
    mg::planner::TermTexts terms = termsGiven(parser);
    terms.frequency.reset();
    if (terms.anyTerm() || parser.isSet(u"extra"_s) || parser.isSet(u"keep"_s) ||
        parser.isSet(u"emi"_s) || parser.isSet(u"cost"_s))
        return usageError(err, QCoreApplication::translate(
                                   "mg::cli", "--flows takes no other term than --frequency."));
    const QString source = parser.value(u"flows"_s);
    QFile input;
    const bool opened = source == u"-" ? input.open(stdin, QIODevice::ReadOnly)
                                       : (input.setFileName(source),
                                          input.open(QIODevice::ReadOnly | QIODevice::Text));
    if (!opened) {
        error(err) << QCoreApplication::translate("mg::cli", "--flows %1: cannot read it (%2).")
                          .arg(source, input.errorString())
                   << u'\n';
        return ScheduleCommand::kBadInput;
    }
    const auto made = mg::cli::FlowsCommand(source, given(parser, "frequency")).run(input, format);
    if (const auto* stop = std::get_if<ScheduleCommand::Stop>(&made)) {
        error(err) << stop->message << u'\n';
        return stop->status;
    }
    err.flush();
    return writeOut(std::get<QByteArray>(made), err);
}

// --loan: the inputs a loan file holds. No other input may come with it, so
// that the file alone says what the loan is; --format and --cost apply.
std::optional<ScheduleCommand::Inputs> loanInputs(const QCommandLineParser& parser, int* status,
                                                  QTextStream& err) {
    if (!parser.positionalArguments().isEmpty() || parser.isSet(u"flows"_s) ||
        termsGiven(parser).anyTerm() || parser.isSet(u"extra"_s) || parser.isSet(u"keep"_s) ||
        parser.isSet(u"emi"_s)) {
        *status =
            usageError(err, QCoreApplication::translate(
                                "mg::cli", "--loan takes no PRINCIPAL, TERM, RATE or START and "
                                           "no other term: only --format and --cost."));
        return std::nullopt;
    }
    const QString path = parser.value(u"loan"_s);
    *status = ScheduleCommand::kBadInput;
    try {
        const auto inputs = mg::cli::inputsOfLoan(mg::planner::readLoanFileAt(path));
        if (const auto* stop = std::get_if<ScheduleCommand::Stop>(&inputs)) {
            error(err) << path << u": "_s << stop->message << u'\n';
            return std::nullopt;
        }
        return std::get<ScheduleCommand::Inputs>(inputs);
    } catch (const mg::planner::LoanFileError& failure) {
        error(err) << failure.message() << u'\n';
        return std::nullopt;
    }
}

// --compare FILE...: the loan files alone, compared; --format applies, and
// --cost, which every comparison shows anyway.
int compareLoans(const QCommandLineParser& parser, ScheduleReport::Format format,
                 QTextStream& err) {
    if (parser.isSet(u"flows"_s) || parser.isSet(u"loan"_s) || termsGiven(parser).anyTerm() ||
        parser.isSet(u"extra"_s) || parser.isSet(u"keep"_s) || parser.isSet(u"emi"_s))
        return usageError(err, QCoreApplication::translate(
                                   "mg::cli", "--compare takes loan files and no other term: "
                                              "only --format and --cost."));
    const QStringList files = parser.positionalArguments();
    if (files.size() < mg::cli::kLeastCompared || files.size() > mg::cli::kMostCompared)
        return usageError(err, QCoreApplication::translate(
                                   "mg::cli", "--compare takes 2 to 4 loan files, not %1.")
                                   .arg(files.size()));
    const auto made = mg::cli::compareFiles(files, format);
    if (const auto* stop = std::get_if<ScheduleCommand::Stop>(&made)) {
        error(err) << stop->message << u'\n';
        return stop->status;
    }
    err.flush();
    return writeOut(std::get<QByteArray>(made), err);
}

// The version, then the copyright and licence, as GNU programs print them.
int showVersion() {
    QTextStream out(stdout);
    out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion()
        << u'\n' << QString::fromUtf8(mg::build::kCopyright) << u'\n'
        << QCoreApplication::translate(
               "mg::cli",
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.")
        << u'\n'
        << QCoreApplication::translate(
               "mg::cli", "This is free software: you are free to change and redistribute it.")
        << u'\n'
        << QCoreApplication::translate("mg::cli",
                                       "There is NO WARRANTY, to the extent permitted by law.")
        << u'\n';
    return ScheduleCommand::kSuccess;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    // Read before any application object: whether the report needs Qt's
    // painting, which runs on the offscreen platform so that no display is
    // ever needed.
    const QStringList arguments = mg::cli::withValuesLast(given);
    const bool pdf = mg::cli::optionValue(arguments, u"format"_s) == u"pdf";
    std::unique_ptr<QCoreApplication> app;
    if (pdf) {
        // Qt's remarks about the surroundings of a desktop session (no
        // runtime folder, say) mean nothing to a PDF on standard output;
        // only its errors get through, unless the user asks for its log.
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                    if (type == QtCriticalMsg || type == QtFatalMsg)
                        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
                });
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(u"marrowgate-schedule"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(mg::build::kVersion));
    mg::installTranslations();

    QCommandLineParser parser;
    mg::cli::setUpParser(parser);

    QTextStream err(stderr);
    if (!parser.parse(arguments))
        return usageError(err, parser.errorText());
    // The program takes none of Qt's own options, so --help-all has nothing
    // to add to --help.
    if (parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s))
        parser.showHelp(ScheduleCommand::kSuccess);
    if (parser.isSet(u"version"_s))
        return showVersion();

    const std::optional<ScheduleReport::Format> chosen =
        ScheduleReport::formatNamed(parser.value(u"format"_s));
    if (!chosen)
        return usageError(err,
                          QCoreApplication::translate(
                              "mg::cli", "Unknown format '%1': use text, csv, json, pdf or xlsx.")
                              .arg(parser.value(u"format"_s)));
    if (parser.isSet(u"compare"_s))
        return compareLoans(parser, *chosen, err);
    if (parser.isSet(u"flows"_s) && !parser.isSet(u"loan"_s))
        return checkQuote(parser, *chosen, err);
    const bool fromFile = parser.isSet(u"loan"_s);
    const QStringList values = parser.positionalArguments();
    if (!fromFile && values.size() != 4)
        return usageError(
            err, QCoreApplication::translate(
                     "mg::cli", "Expected 4 arguments (PRINCIPAL TERM RATE START), got %1.")
                     .arg(values.size()));
    const bool binary =
        *chosen == ScheduleReport::Format::Pdf || *chosen == ScheduleReport::Format::Xlsx;
    if (binary && ::isatty(STDOUT_FILENO)) {
        error(err)
            << (*chosen == ScheduleReport::Format::Pdf
                    ? QCoreApplication::translate("mg::cli",
                                                  "A PDF is not for the terminal: send standard "
                                                  "output to a file or a program.")
                    : QCoreApplication::translate(
                          "mg::cli",
                          "A spreadsheet file is not for the terminal: send standard output to a "
                          "file or a program."))
            << u'\n';
        return ScheduleCommand::kBadInput;
    }

    ScheduleCommand::Inputs inputs;
    if (fromFile) {
        int status = ScheduleCommand::kBadInput;
        std::optional<ScheduleCommand::Inputs> read = loanInputs(parser, &status, err);
        if (!read)
            return status;
        inputs = std::move(*read);
    } else {
        inputs = {values[0], values[1], values[2], values[3], {}, {}, {}, {}, {}};
        inputs.extras = parser.values(u"extra"_s);
        inputs.terms = termsGiven(parser);
        inputs.keep = parser.value(u"keep"_s);
        if (parser.isSet(u"emi"_s))
            inputs.emi = parser.value(u"emi"_s);
    }
    inputs.cost = parser.isSet(u"cost"_s);

    QByteArray output;
    const int status = ScheduleCommand(std::move(inputs)).run(*chosen, output, err);
    err.flush();
    if (status == ScheduleCommand::kSuccess)
        return writeOut(output, err);
    return status;
}
