#include "cli/CommandLine.h"

#include "base/Conversions.h"

#include <QCoreApplication>

namespace mg::cli {

using namespace Qt::StringLiterals;

const QList<OptionEntry>& programOptions() {
    static const QList<OptionEntry> entries{
        {"format", "format",
         QT_TRANSLATE_NOOP("mg::cli", "Output format: text (default), csv, json, pdf or xlsx."),
         "text"},
        {"keep", "rule",
         QT_TRANSLATE_NOOP("mg::cli",
                           "With extra payments, what stays: emi (default; the instalment stays "
                           "and the term shortens) or term (the term stays and the instalment is "
                           "recomputed after each extra)."),
         nullptr},
        {"extra", "A@K[-L]",
         QT_TRANSLATE_NOOP("mg::cli",
                           "An extra payment of amount A at instalment K, or at every instalment "
                           "from K to L. May "
                           "be given more than once; amounts at the same instalment add up."),
         nullptr},
        {"emi", "amount",
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "Solve for the one of PRINCIPAL, MONTHS or RATE that is given as \"?\", so that the "
             "instalment is this amount."),
         nullptr},
    };
    return entries;
}

const QList<PositionalEntry>& positionalArguments() {
    static const QList<PositionalEntry> entries{
        {"PRINCIPAL",
         QT_TRANSLATE_NOOP("mg::cli", "Principal amount, e.g. 100000; \"?\" to solve for it.")},
        {"MONTHS",
         QT_TRANSLATE_NOOP("mg::cli", "Number of months to pay, e.g. 12; \"?\" to solve for it.")},
        {"RATE",
         QT_TRANSLATE_NOOP("mg::cli",
                           "Annual interest rate in percent, e.g. 12; \"?\" to solve for it.")},
        {"START", QT_TRANSLATE_NOOP("mg::cli", "Loan start date, YYYY-MM-DD.")},
    };
    return entries;
}

QString helpDescription() {
    // One text, so that a translation can reflow it as a whole.
    return QCoreApplication::translate(
        "mg::cli",
        "Prints the monthly instalment (EMI), the loan end date and the month-by-month\n"
        "repayment schedule of a loan, calculated as the Marrowgate window does; plans\n"
        "extra payments beside that schedule, and solves for the one unknown input.\n"
        "\n"
        "PRINCIPAL, MONTHS and RATE (annual, in percent) are read like the window's\n"
        "input boxes, under the user's regional settings (LC_ALL, LC_NUMERIC, LC_TIME,\n"
        "LANG; the C locale reads as United States English), with the window's checks\n"
        "and messages. START is the loan start date, written YYYY-MM-DD. An argument\n"
        "that reads as a number is a value, never an option: -1.5, -100000 and (500)\n"
        "are values. After \"--\" every argument is a value.\n"
        "\n"
        "Extra payments (--extra A@K or A@K-L) make a plan: each instalment pays the\n"
        "EMI's interest and principal as the schedule does, then the extra; an extra\n"
        "that covers the rest pays the loan off. With --keep emi the instalment stays\n"
        "and the loan ends sooner; with --keep term the instalment is recomputed after\n"
        "each extra so that the loan still ends on time. A plan shows the column\n"
        "\"Extra Pmt.\" and, against the plain schedule, the interest and months saved\n"
        "and the plan's end date. Amounts must be above 0, 1 <= K <= L <= MONTHS, and\n"
        "the principal above 0.\n"
        "\n"
        "Solving (--emi AMOUNT with \"?\" for one input):\n"
        "  months     the fewest months whose EMI, rounded to cents, is at most AMOUNT\n"
        "  principal  the largest whole-cent principal whose rounded EMI is at most\n"
        "             AMOUNT\n"
        "  rate       the annual rate, above 0 and up to 1000 %, whose EMI is AMOUNT\n"
        "The output is the usual one for the completed inputs, with the solved value.\n"
        "\n"
        "Formats:\n"
        "  text  the EMI, the end date and the schedule aligned as in a saved results\n"
        "        file (cells padded, tab-separated), in the user's conventions; a plan\n"
        "        adds \"Interest Saved:\", \"Months Saved:\" and \"Plan End Date:\", a solve\n"
        "        \"Solved Principal:\", \"Solved Months:\" or \"Solved Rate:\"\n"
        "  csv   a header line and one line per row, the totals row last with empty\n"
        "        \"#\" and \"Date\"; dot decimals and ISO dates whatever the locale\n"
        "  json  an object with the inputs, \"emi\", \"endDate\" and \"rows\"; amounts as\n"
        "        JSON numbers, dates ISO, the totals row's number and date null; a plan\n"
        "        adds \"extraPayment\" to every row and a \"plan\" object, a solve a\n"
        "        \"solved\" object\n"
        "  pdf   a printable report: the inputs, the EMI, the end date, the totals, a\n"
        "        plan's summary beside the plain schedule, a chart of the balance and\n"
        "        the cumulative interest, and the schedule over as many pages as it\n"
        "        needs, on the paper of LC_PAPER, else /etc/papersize, else the\n"
        "        language's. Written to standard output, which must not be a terminal\n"
        "  xlsx  a spreadsheet file: the schedule with its amounts as numbers and its\n"
        "        dates as dates, bold titles over a frozen header row and the totals\n"
        "        row; a second sheet with the inputs, the EMI and a plan's summary,\n"
        "        and for a plan a chart of its balance. Written to standard output,\n"
        "        which must not be a terminal\n"
        "\n"
        "Examples:\n"
        "  marrowgate-schedule 200000 180 7.5 2024-01-31\n"
        "  marrowgate-schedule --extra 500@12 --extra 100@1-60 200000 180 7.5 2024-01-31\n"
        "  marrowgate-schedule --keep term --extra 10000@24 200000 180 7.5 2024-01-31\n"
        "  marrowgate-schedule --emi 1125.75 100000 ? 13.25 2024-01-31\n"
        "  marrowgate-schedule --emi 1854.02 ? 180 7.5 2024-01-31\n"
        "  marrowgate-schedule --emi 1854.02 200000 180 ? 2024-01-31\n"
        "  marrowgate-schedule --format pdf --extra 500@12 200000 180 7.5 2024-01-31 > plan.pdf\n"
        "  marrowgate-schedule --format xlsx 200000 180 7.5 2024-01-31 > schedule.xlsx\n"
        "\n"
        "Exit status: 0 done; 1 the calculation failed, or a solve has no answer; 2\n"
        "bad input or usage. The reason goes to standard error.");
}

void setUpParser(QCommandLineParser& parser) {
    parser.setApplicationDescription(helpDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    for (const OptionEntry& entry : programOptions()) {
        QCommandLineOption option(QString::fromLatin1(entry.name),
                                  QCoreApplication::translate("mg::cli", entry.description));
        if (entry.valueName)
            option.setValueName(QString::fromLatin1(entry.valueName));
        if (entry.defaultValue)
            option.setDefaultValue(QString::fromLatin1(entry.defaultValue));
        parser.addOption(option);
    }
    for (const PositionalEntry& entry : positionalArguments())
        parser.addPositionalArgument(QString::fromLatin1(entry.name),
                                     QCoreApplication::translate("mg::cli", entry.description));
}

namespace {

bool takesValue(QStringView name) {
    for (const OptionEntry& entry : programOptions())
        if (entry.valueName && name == QLatin1StringView(entry.name))
            return true;
    return false;
}

} // namespace

QStringList withValuesLast(const QStringList& arguments, const RegionalSettings& rs) {
    QStringList options;
    QStringList values;
    bool onlyValues = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!onlyValues && a == u"--") {
            onlyValues = true;
            continue;
        }
        if (onlyValues || a.size() < 2 || !a.startsWith(u'-') || isNumeric(a, rs)) {
            values << a;
            continue;
        }
        options << a;
        const QStringView name = QStringView(a).mid(a.startsWith(u"--") ? 2 : 1);
        if (!name.contains(u'=') && takesValue(name) && i + 1 < arguments.size())
            options << arguments[++i]; // an option's value, whatever it looks like
    }
    return QStringList{arguments.value(0)} + options + QStringList{u"--"_s} + values;
}

QString optionValue(const QStringList& rearranged, const QString& name) {
    QString value;
    const QString dashed = u"--"_s + name;
    for (qsizetype i = 1; i < rearranged.size() && rearranged[i] != u"--"; ++i) {
        if (rearranged[i] == dashed && i + 1 < rearranged.size())
            value = rearranged[++i];
        else if (rearranged[i].startsWith(dashed + u'='))
            value = rearranged[i].mid(dashed.size() + 1);
    }
    return value;
}

} // namespace mg::cli
