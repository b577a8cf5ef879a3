// marrowgate-schedule: the loan calculation of the window on the command line,
// with the same engine, input tests, conversions and aligned layout, and the
// loan planner's extra payments, solves and printable report.
#include "BuildConfig.h"
#include "base/Translations.h"
#include "cli/CommandLine.h"
#include "cli/ScheduleCommand.h"
#include "cli/ScheduleReport.h"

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
    const QStringList values = parser.positionalArguments();
    if (values.size() != 4)
        return usageError(
            err, QCoreApplication::translate(
                     "mg::cli", "Expected 4 arguments (PRINCIPAL MONTHS RATE START), got %1.")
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

    ScheduleCommand::Inputs inputs{values[0], values[1], values[2], values[3], {}, {}, {}};
    inputs.extras = parser.values(u"extra"_s);
    inputs.keep = parser.value(u"keep"_s);
    if (parser.isSet(u"emi"_s))
        inputs.emi = parser.value(u"emi"_s);

    QByteArray output;
    const int status = ScheduleCommand(std::move(inputs)).run(*chosen, output, err);
    err.flush();
    if (status == ScheduleCommand::kSuccess) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(output) != output.size() ||
            !out.flush()) {
            error(err) << QCoreApplication::translate("mg::cli", "Cannot write to standard output.")
                       << u'\n';
            return ScheduleCommand::kCalculationFailed;
        }
    }
    return status;
}
