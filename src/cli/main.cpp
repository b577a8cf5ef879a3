// marrowgate-schedule: the loan calculation of the window on the command line,
// with the same engine, input tests, conversions and aligned layout.
#include "BuildConfig.h"
#include "ScheduleCommand.h"
#include "ScheduleReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;
using mg::ScheduleCommand;
using mg::ScheduleReport;

namespace {

const QString kDescription = uR"(
Prints the monthly instalment (EMI), the loan end date and the month-by-month
repayment schedule of a loan, calculated as the Marrowgate window does.

PRINCIPAL, MONTHS and RATE (annual, in percent) are read like the window's
input boxes, under the user's regional settings (LC_ALL, LC_NUMERIC, LC_TIME,
LANG; the C locale reads as United States English), with the window's checks
and messages. START is the loan start date, written YYYY-MM-DD. Put "--"
before the arguments when a value starts with a minus sign.

Formats:
  text  the EMI, the end date and the schedule aligned as in a saved results
        file (cells padded, tab-separated), in the user's conventions
  csv   a header line and one line per row, the totals row last with empty
        "#" and "Date"; dot decimals and ISO dates whatever the locale
  json  an object with the inputs, "emi", "endDate" and "rows"; amounts as
        JSON numbers, dates ISO, the totals row's number and date null

Exit status: 0 done; 1 the calculation failed; 2 bad input or usage. The
reason goes to standard error.)"_s;

int usageError(QTextStream& err, const QString& message) {
    err << message << u'\n'
        << u"Try '%1 --help' for more information."_s.arg(QCoreApplication::applicationName())
        << u'\n';
    return ScheduleCommand::kBadInput;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"marrowgate-schedule"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(mg::build::kVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription.trimmed());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption format(u"format"_s, u"Output format: text (default), csv or json."_s,
                                    u"format"_s, u"text"_s);
    parser.addOption(format);
    parser.addPositionalArgument(u"PRINCIPAL"_s, u"Principal amount, e.g. 100000."_s);
    parser.addPositionalArgument(u"MONTHS"_s, u"Number of months to pay, e.g. 12."_s);
    parser.addPositionalArgument(u"RATE"_s, u"Annual interest rate in percent, e.g. 12."_s);
    parser.addPositionalArgument(u"START"_s, u"Loan start date, YYYY-MM-DD."_s);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(err, parser.errorText());
    if (parser.isSet(help))
        parser.showHelp(ScheduleCommand::kSuccess);
    if (parser.isSet(version))
        parser.showVersion();

    const std::optional<ScheduleReport::Format> chosen =
        ScheduleReport::formatNamed(parser.value(format));
    if (!chosen)
        return usageError(
            err, u"Unknown format '%1': use text, csv or json."_s.arg(parser.value(format)));
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 4)
        return usageError(err, u"Expected 4 arguments (PRINCIPAL MONTHS RATE START), got %1."_s.arg(
                                   arguments.size()));

    const ScheduleCommand command({arguments[0], arguments[1], arguments[2], arguments[3]});
    return command.run(*chosen, out, err);
}
