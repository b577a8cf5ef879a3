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
             "Solve for the one of PRINCIPAL, TERM or RATE that is given as \"?\", so that the "
             "instalment is this amount."),
         nullptr},
        {"frequency", "F",
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "Instalments weekly, biweekly, fourweekly, semimonthly, monthly (default), bimonthly, "
             "quarterly, semiannual or annual; TERM counts them."),
         nullptr},
        {"accelerated", nullptr,
         QT_TRANSLATE_NOOP("mg::cli", "Weekly or biweekly only: the monthly instalment of the loan "
                                      "over TERM months, divided "
                                      "by 4 or 2, paid until the loan is repaid."),
         nullptr},
        {"compounding", "C",
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "How the rate compounds: payment (default; the annual rate over the payments a year), "
             "annual, semiannual, quarterly, monthly or daily."),
         nullptr},
        {"first-payment", "DATE",
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "The first instalment's date, YYYY-MM-DD, when it is not one period after START; the "
             "odd days before its period are charged at the nominal rate."),
         nullptr},
        {"day-count", "D",
         QT_TRANSLATE_NOOP("mg::cli",
                           "How odd days and daily interest count: 30/360 (default), actual/365 "
                           "or actual/360."),
         nullptr},
        {"daily-interest", nullptr,
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "Each instalment's interest is the balance x the rate x the days since the previous "
             "one, by the day count."),
         nullptr},
        {"rate-change", "RATE@K",
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "From instalment K on, the annual rate is RATE. May be given more than once. With "
             "--keep "
             "term the instalment is recomputed; with --keep emi (default) the term moves."),
         nullptr},
        {"interest-only", "N",
         QT_TRANSLATE_NOOP("mg::cli", "The first N instalments pay interest only."), nullptr},
        {"amortize-over", "N",
         QT_TRANSLATE_NOOP("mg::cli", "The instalment repays the loan over N instalments (N > "
                                      "TERM); the last pays the rest."),
         nullptr},
        {"balloon", "AMOUNT",
         QT_TRANSLATE_NOOP("mg::cli",
                           "The instalment leaves AMOUNT owed, paid with the last instalment."),
         nullptr},
        {"repayment", "KIND",
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "annuity (default), linear (PRINCIPAL / TERM of principal each instalment, plus the "
             "interest) or linear:AMOUNT (TERM may then be \"?\")."),
         nullptr},
        {"step", "P",
         QT_TRANSLATE_NOOP("mg::cli", "Each year's instalment is P percent above the year before's "
                                      "(below, for a negative P)."),
         nullptr},
        {"payment", "AMOUNT",
         QT_TRANSLATE_NOOP("mg::cli", "A fixed instalment, paid until the loan is repaid (TERM may "
                                      "be \"?\"); with a TERM, the "
                                      "last instalment pays what is left."),
         nullptr},
        {"round-up", "UNIT",
         QT_TRANSLATE_NOOP("mg::cli", "The instalment is rounded up to a multiple of UNIT."),
         nullptr},
        {"adjust-last", nullptr,
         QT_TRANSLATE_NOOP("mg::cli",
                           "The last instalment pays exactly what is owed and its interest."),
         nullptr},
        {"fee", "AMOUNT[@K]",
         QT_TRANSLATE_NOOP("mg::cli", "A charge that is not lent, paid at START or with instalment "
                                      "K. May be given more than "
                                      "once."),
         nullptr},
        {"financed-fee", "AMOUNT", QT_TRANSLATE_NOOP("mg::cli", "A charge added to what is owed."),
         nullptr},
        {"charge", "AMOUNT@K-L[/S]",
         QT_TRANSLATE_NOOP(
             "mg::cli",
             "A charge with instalments K to L (every S-th), such as insurance. May be given more "
             "than once."),
         nullptr},
        {"cost", nullptr,
         QT_TRANSLATE_NOOP("mg::cli", "Show the cost (APR, APRC, effective rate, totals) of a loan "
                                      "without other terms too."),
         nullptr},
        {"flows", "FILE",
         QT_TRANSLATE_NOOP("mg::cli", "Check a quote: read the loan as DATE,AMOUNT lines (\"-\" "
                                      "for standard input) and print "
                                      "its APR and APRC. No positional arguments."),
         nullptr},
        {"loan", "FILE",
         QT_TRANSLATE_NOOP("mg::cli",
                           "Read the loan from a loan file (.mgloan): its inputs, terms, extra "
                           "payments, keep rule and solve. No positional arguments and no other "
                           "term; --format and --cost apply."),
         nullptr},
        {"compare", nullptr,
         QT_TRANSLATE_NOOP("mg::cli",
                           "Compare the loans of 2 to 4 loan files, given as the positional "
                           "arguments, side by side; --format text, csv, json or pdf."),
         nullptr},
    };
    return entries;
}

const QList<PositionalEntry>& positionalArguments() {
    static const QList<PositionalEntry> entries{
        {"PRINCIPAL",
         QT_TRANSLATE_NOOP("mg::cli", "Principal amount, e.g. 100000; \"?\" to solve for it.")},
        {"TERM",
         QT_TRANSLATE_NOOP("mg::cli", "Number of instalments, months by default, e.g. 12; \"?\" to "
                                      "solve for it, or for a loan that runs until it is repaid.")},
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
        "Prints the instalment (EMI), the loan end date and the repayment schedule of\n"
        "a loan, calculated as the Marrowgate window does; plans extra payments beside\n"
        "that schedule, and solves for the one unknown input. With a lender's terms\n"
        "(below) it makes the loan as the lender writes it and gives its true cost.\n"
        "\n"
        "PRINCIPAL, TERM and RATE (annual, in percent) are read like the window's\n"
        "input boxes, under the user's regional settings (LC_ALL, LC_NUMERIC, LC_TIME,\n"
        "LANG; the C locale reads as United States English), with the window's checks\n"
        "and messages. TERM is the number of instalments: months, unless --frequency\n"
        "says otherwise. START is the loan start date, written YYYY-MM-DD. An argument\n"
        "that reads as a number is a value, never an option: -1.5, -100000 and (500)\n"
        "are values. After \"--\" every argument is a value.\n"
        "\n"
        "Extra payments (--extra A@K or A@K-L) make a plan: each instalment pays the\n"
        "EMI's interest and principal as the schedule does, then the extra; an extra\n"
        "that covers the rest pays the loan off. With --keep emi the instalment stays\n"
        "and the loan ends sooner; with --keep term the instalment is recomputed after\n"
        "each extra so that the loan still ends on time. A plan shows the column\n"
        "\"Extra Pmt.\" and, against the plain schedule, the interest and months saved\n"
        "and the plan's end date. Amounts must be above 0, 1 <= K <= L <= TERM, and\n"
        "the principal above 0.\n"
        "\n"
        "Solving (--emi AMOUNT, above 0, with \"?\" for one input, quoted as '?' so that\n"
        "the shell does not read it as a file name pattern):\n"
        "  months     the fewest months whose EMI, rounded to cents, is at most AMOUNT\n"
        "  principal  the largest whole-cent principal whose rounded EMI is at most\n"
        "             AMOUNT\n"
        "  rate       the annual rate, above 0 and up to 1000 %, whose EMI is AMOUNT\n"
        "At a RATE of 0 the instalment is PRINCIPAL / TERM, and the months and the\n"
        "principal solve too. The output is the usual one for the completed inputs,\n"
        "with the solved value. Solving is for a loan without the terms below.\n"
        "\n"
        "A lender's terms (the loan model): --frequency, --accelerated, --compounding,\n"
        "--first-payment, --day-count, --daily-interest, --rate-change, --interest-only,\n"
        "--amortize-over, --balloon, --repayment, --step, --payment, --round-up,\n"
        "--adjust-last, --fee, --financed-fee and --charge. Instalment k falls k\n"
        "periods after START (7, 14 or 28 days, or 1, 2, 3, 6 or 12 months with the\n"
        "day clamped to the month's end); semimonthly ones twice a month, 15 days\n"
        "apart. The rate per payment is (1 + j/C)^(C/P) - 1 for a rate j compounding C\n"
        "times a year and P payments a year. Odd days before the first regular period\n"
        "are charged at the nominal rate by the day count, and the level instalment\n"
        "is worked out on the balance after them. Each row rounds to cents as the\n"
        "engine does; the last row closes at 0, paying what is owed where the terms\n"
        "leave more or less than the level instalment (a balloon, a fixed payment,\n"
        "daily interest, a moved term). A rate of 0 repays PRINCIPAL / TERM. An\n"
        "instalment that no longer covers the interest is an error that names the\n"
        "option at fault; no loan runs past 32767 instalments.\n"
        "\n"
        "The cost, from the loan's own cash flows with every fee and charge: the US\n"
        "APR (Regulation Z Appendix J, the actuarial method, the unit period the\n"
        "payment interval), the EU APRC (Directive 2008/48/EC Annex I: years of 12\n"
        "equal months or 52 weeks, the days left over divided by 365 or 366), the\n"
        "effective annual rate of the nominal rate, the total cost of credit, the\n"
        "total payable and the amount financed (the principal less the fees paid at\n"
        "START). It is shown with any term, fee or charge, or with --cost.\n"
        "\n"
        "Checking a quote (--flows FILE, \"-\" for standard input): one DATE,AMOUNT\n"
        "line each, dot decimals; what the borrower receives is negative, what the\n"
        "borrower pays positive. --frequency names the unit period; without it the\n"
        "commonest interval between payments is, and a single payment makes the term\n"
        "the unit period. Prints the APR and the APRC.\n"
        "\n"
        "A loan file (--loan FILE, a .mgloan file as the planner window saves it)\n"
        "holds a whole loan as JSON: its inputs, its terms, the extra payments, the\n"
        "keep rule and the input to solve for. The output is the one the same loan\n"
        "gives as arguments. A file that cannot be read, is damaged, comes from a\n"
        "newer Marrowgate or holds a key this version does not know is bad input.\n"
        "\n"
        "--compare FILE FILE... puts the loans of 2 to 4 loan files side by side: the\n"
        "instalment, the end date, the total interest, the total cost of credit, the\n"
        "APR, the APRC and the instalments, a column a loan, the best figure of each\n"
        "row marked, then the inputs and terms that differ. A loan whose terms do not\n"
        "fit keeps its column with the reason. Text, csv, json or pdf (the table and\n"
        "a chart of the balances on one page); a file that cannot be read or is no\n"
        "loan file is bad input.\n"
        "\n"
        "Formats:\n"
        "  text  the EMI, the end date and the schedule aligned as in a saved results\n"
        "        file (cells padded, tab-separated), in the user's conventions; a plan\n"
        "        adds \"Interest Saved:\", \"Months Saved:\" and \"Plan End Date:\", a solve\n"
        "        \"Solved Principal:\", \"Solved Months:\" or \"Solved Rate:\", the cost\n"
        "        \"APR:\", \"APRC:\", \"Effective Rate:\", \"Total Cost of Credit:\", \"Total\n"
        "        Payable:\" and \"Amount Financed:\"; a lender's terms add the columns\n"
        "        \"Payment\" and, when there are any, \"Charges\"\n"
        "  csv   a header line and one line per row, the totals row last with empty\n"
        "        \"#\" and \"Date\"; dot decimals and ISO dates whatever the locale; the\n"
        "        cost lines follow after a blank line, as \"APR:,6.18946799508679\"\n"
        "  json  an object with the inputs, \"emi\", \"endDate\" and \"rows\"; amounts as\n"
        "        JSON numbers, dates ISO, the totals row's number and date null; every\n"
        "        row has \"payment\" (principal and interest) and \"charges\"; a plan adds\n"
        "        \"extraPayment\" to every row and a \"plan\" object, a solve a \"solved\"\n"
        "        object, the cost a \"cost\" object (rates in percent, unrounded); the\n"
        "        inputs list every term given. With --flows: {\"cost\": {\"apr\": ...,\n"
        "        \"aprc\": ...}}\n"
        "  pdf   a printable report: the inputs and terms, the EMI, the end date, the\n"
        "        totals and the cost, a plan's summary beside the plain schedule, a\n"
        "        chart of the balance and the cumulative interest, and the schedule\n"
        "        over as many pages as it\n"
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
        "  marrowgate-schedule --emi 1125.75 100000 '?' 13.25 2024-01-31\n"
        "  marrowgate-schedule --emi 1854.02 '?' 180 7.5 2024-01-31\n"
        "  marrowgate-schedule --emi 1854.02 200000 180 '?' 2024-01-31\n"
        "  marrowgate-schedule --format pdf --extra 500@12 200000 180 7.5 2024-01-31 > plan.pdf\n"
        "  marrowgate-schedule --format xlsx 200000 180 7.5 2024-01-31 > schedule.xlsx\n"
        "  marrowgate-schedule --compounding semiannual 500000 300 5.29 2024-06-01\n"
        "  marrowgate-schedule --frequency biweekly --accelerated --compounding semiannual 500000 "
        "300 5.29 2024-06-01\n"
        "  marrowgate-schedule --rate-change 7.25@61 --keep term 400000 360 6.125 2024-03-01\n"
        "  marrowgate-schedule --daily-interest --day-count actual/365 --first-payment 2024-04-20 "
        "28500 60 6.9 2024-03-05\n"
        "  marrowgate-schedule --interest-only 120 --fee 2500 350000 360 6.5 2024-01-15\n"
        "  marrowgate-schedule --format csv --cost --loan fixed-30-year.mgloan\n"
        "  marrowgate-schedule --compare fixed-30-year.mgloan adjustable-5-1.mgloan\n"
        "  marrowgate-schedule --flows quote.csv\n"
        "  marrowgate-schedule --format json --frequency monthly --flows - < quote.csv\n"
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
