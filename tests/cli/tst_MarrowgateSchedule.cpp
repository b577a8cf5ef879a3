// marrowgate-schedule run as a user or a script runs it: the worked example in
// each format and locale, inputs read under the user's conventions, and every
// kind of bad input with its message and exit status.
//
// The locale is chosen through LC_ALL in the child's environment. Qt reads the
// variable itself, so a locale need not be installed in the C library for the
// program to follow its conventions.
#include "BuildConfig.h"
#include "ScheduleRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

class TestMarrowgateSchedule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textFormat_data();
    void textFormat();
    void csvFormat_data();
    void csvFormat();
    void jsonFormat_data();
    void jsonFormat();
    void inputsReadUnderUserLocale_data();
    void inputsReadUnderUserLocale();
    void badInput_data();
    void badInput();
    void usageErrors_data();
    void usageErrors();
    void help();
    void helpAllAndVersion();
    void misplacedGroupSeparators_data();
    void misplacedGroupSeparators();
    void negativeValues_data();
    void negativeValues();
    void germanUser_data();
    void germanUser();
};

void TestMarrowgateSchedule::textFormat_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("emi");
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QStringList>("first");

    QTest::newRow("en_US") << u"en_US.UTF-8"_s << u"8884.88"_s << u"1/31/2025"_s
                           << QStringList{u"1"_s,       u"2/29/2024"_s, u"100000"_s,
                                          u"7884.88"_s, u"1000"_s,      u"92115.12"_s};
    QTest::newRow("C reads as en_US")
        << u"C"_s << u"8884.88"_s << u"1/31/2025"_s
        << QStringList{u"1"_s, u"2/29/2024"_s, u"100000"_s, u"7884.88"_s, u"1000"_s, u"92115.12"_s};
    QTest::newRow("de_DE") << u"de_DE.UTF-8"_s << u"8884,88"_s << u"31.01.2025"_s
                           << QStringList{u"1"_s,       u"29.02.2024"_s, u"100000"_s,
                                          u"7884,88"_s, u"1000"_s,       u"92115,12"_s};
}

void TestMarrowgateSchedule::textFormat() {
    QFETCH(QString, locale);
    QFETCH(QString, emi);
    QFETCH(QString, endDate);
    QFETCH(QStringList, first);

    const Run run = runSchedule(kWorkedExample, locale); // text is the default
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    QCOMPARE(run.err, QString());
    QVERIFY(!run.out.contains(u'\r'));

    const QStringList lines = linesOf(run.out);
    QCOMPARE(lines.size(), 3 + 1 + 13); // two labels, a blank line, the header and the rows
    QCOMPARE(lines.at(0), u"EMI Amount: "_s + emi);
    QCOMPARE(lines.at(1), u"Loan End Date: "_s + endDate);
    QCOMPARE(lines.at(2), QString());

    const QStringList table = lines.mid(3);
    QCOMPARE(cellsOf(table.first()),
             (QStringList{u"#"_s, u"Date"_s, u"Opening Bal."_s, u"Principle Amt."_s,
                          u"Interest Amt."_s, u"Closing Bal."_s}));
    QCOMPARE(cellsOf(table.at(1)), first);
    QCOMPARE(cellsOf(table.at(12)).mid(0, 2), (QStringList{u"12"_s, endDate}));
    QCOMPARE(cellsOf(table.last()).mid(0, 3), (QStringList{QString(), QString(), u"0"_s}));
    // The saved file's layout: every cell padded to its column, every tab kept,
    // so the columns line up.
    for (const QString& line : table) {
        QCOMPARE(line.size(), table.first().size());
        QVERIFY(line.endsWith(u'\t'));
        QCOMPARE(line.count(u'\t'), 6);
    }
    QVERIFY(table.last().startsWith(u"  \t          \t0 "_s));
}

void TestMarrowgateSchedule::csvFormat_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << u"en_US.UTF-8"_s;
    QTest::newRow("C") << u"C"_s;
    QTest::newRow("de_DE") << u"de_DE.UTF-8"_s;
    QTest::newRow("fr_FR") << u"fr_FR.UTF-8"_s;
}

void TestMarrowgateSchedule::csvFormat() {
    QFETCH(QString, locale);

    const Run run = runSchedule(withFormat(u"csv"_s), locale);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    QCOMPARE(run.err, QString());

    const QStringList lines = linesOf(run.out);
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.first(), u"#,Date,Opening Bal.,Principle Amt.,Interest Amt.,Closing Bal."_s);
    // Dot decimals and ISO dates whatever the locale.
    QCOMPARE(lines.at(1), u"1,2024-02-29,100000,7884.88,1000,92115.12"_s);
    QCOMPARE(lines.at(11), u"11,2024-12-31,17506.71,8709.81,175.07,8796.9"_s);
    QCOMPARE(lines.at(12), u"12,2025-01-31,8796.9,8796.91,87.97,0"_s);
    QCOMPARE(lines.at(13), u",,0,100000.01,6618.53,106618.54"_s);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(u',');
        QCOMPARE(fields.size(), 6);
        for (qsizetype k = 2; k < fields.size(); ++k) {
            bool ok = false;
            fields.at(k).toDouble(&ok); // C locale reading
            QVERIFY2(ok, qPrintable(lines.at(i)));
        }
        if (i < 13)
            QCOMPARE(fields.at(0).toInt(), int(i));
    }
}

void TestMarrowgateSchedule::jsonFormat_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << u"en_US.UTF-8"_s;
    QTest::newRow("de_DE") << u"de_DE.UTF-8"_s;
}

void TestMarrowgateSchedule::jsonFormat() {
    QFETCH(QString, locale);

    const Run run = runSchedule(withFormat(u"json"_s), locale);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    QCOMPARE(run.err, QString());

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(run.out.endsWith(u"}\n"_s)); // a line like any other
    const QJsonObject root = document.object();

    const QJsonObject inputs = root.value(u"inputs"_s).toObject();
    QCOMPARE(inputs.value(u"principal"_s).toDouble(), 100000.0);
    QCOMPARE(inputs.value(u"months"_s).toInt(), 12);
    QCOMPARE(inputs.value(u"rate"_s).toDouble(), 12.0);
    QCOMPARE(inputs.value(u"startDate"_s).toString(), u"2024-01-31"_s);
    QCOMPARE(root.value(u"emi"_s).toDouble(), 8884.88);
    QCOMPARE(root.value(u"endDate"_s).toString(), u"2025-01-31"_s);

    const QJsonArray rows = root.value(u"rows"_s).toArray();
    QCOMPARE(rows.size(), 13);
    const QJsonObject first = rows.first().toObject();
    QCOMPARE(first.value(u"number"_s).toInt(), 1);
    QCOMPARE(first.value(u"date"_s).toString(), u"2024-02-29"_s);
    QCOMPARE(first.value(u"openingBalance"_s).toDouble(), 100000.0);
    QCOMPARE(first.value(u"principalAmount"_s).toDouble(), 7884.88);
    QCOMPARE(first.value(u"interestAmount"_s).toDouble(), 1000.0);
    QCOMPARE(first.value(u"closingBalance"_s).toDouble(), 92115.12);
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        QVERIFY(row.value(u"number"_s).isDouble()); // a JSON number
        QCOMPARE(row.value(u"number"_s).toInt(), int(i + 1));
        QVERIFY(row.value(u"closingBalance"_s).isDouble());
    }
    QCOMPARE(rows.at(11).toObject().value(u"date"_s).toString(), u"2025-01-31"_s);
    const QJsonObject totals = rows.last().toObject();
    QVERIFY(totals.value(u"number"_s).isNull());
    QVERIFY(totals.value(u"date"_s).isNull());
    QCOMPARE(totals.value(u"openingBalance"_s).toDouble(), 0.0);
    QCOMPARE(totals.value(u"principalAmount"_s).toDouble(), 100000.01);
    QCOMPARE(totals.value(u"interestAmount"_s).toDouble(), 6618.53);
    QCOMPARE(totals.value(u"closingBalance"_s).toDouble(), 106618.54);
}

void TestMarrowgateSchedule::inputsReadUnderUserLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("rate");

    QTest::newRow("en_US separators")
        << u"en_US.UTF-8"_s << QStringList{u"100,000"_s, u"12"_s, u"12.5"_s, u"2024-01-31"_s}
        << 100000.0 << 12 << 12.5;
    QTest::newRow("de_DE separators")
        << u"de_DE.UTF-8"_s << QStringList{u"100.000"_s, u"12"_s, u"12,5"_s, u"2024-01-31"_s}
        << 100000.0 << 12 << 12.5;
    QTest::newRow("spaces around numbers")
        << u"en_US.UTF-8"_s << QStringList{u" 2500 "_s, u" 6 "_s, u" 7 "_s, u"2024-01-31"_s}
        << 2500.0 << 6 << 7.0;
    // Months are rounded half to even, as the window hands them over.
    QTest::newRow("12.5 months") << u"en_US.UTF-8"_s
                                 << QStringList{u"1000"_s, u"12.5"_s, u"12"_s, u"2024-01-31"_s}
                                 << 1000.0 << 12 << 12.0;
    QTest::newRow("13.5 months") << u"en_US.UTF-8"_s
                                 << QStringList{u"1000"_s, u"13.5"_s, u"12"_s, u"2024-01-31"_s}
                                 << 1000.0 << 14 << 12.0;
    QTest::newRow("currency and hexadecimal")
        << u"en_US.UTF-8"_s << QStringList{u"$1000"_s, u"&HC"_s, u"12"_s, u"2024-01-31"_s} << 1000.0
        << 12 << 12.0;
}

void TestMarrowgateSchedule::inputsReadUnderUserLocale() {
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(double, principal);
    QFETCH(int, months);
    QFETCH(double, rate);

    const Run run = runSchedule(withFormat(u"json"_s, arguments), locale);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, kSuccess);
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonObject inputs = root.value(u"inputs"_s).toObject();
    QCOMPARE(inputs.value(u"principal"_s).toDouble(), principal);
    QCOMPARE(inputs.value(u"months"_s).toInt(), months);
    QCOMPARE(inputs.value(u"rate"_s).toDouble(), rate);
    QCOMPARE(root.value(u"rows"_s).toArray().size(), months + 1);
}

void TestMarrowgateSchedule::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");

    const QString date = u"2024-01-31"_s;
    // The six tests in the window's order: every emptiness test comes first.
    QTest::newRow("all empty") << QStringList{QString(), QString(), QString(), date}
                               << u"You forgot to input principal amount."_s << kBadInput;
    QTest::newRow("principal only spaces")
        << QStringList{u"   "_s, u"12"_s, u"12"_s, date}
        << u"You forgot to input principal amount."_s << kBadInput;
    QTest::newRow("principal letters, months empty")
        << QStringList{u"abc"_s, u" "_s, u"12"_s, date} << u"You forgot to input tenure months."_s
        << kBadInput;
    QTest::newRow("rate empty after bad numbers")
        << QStringList{u"abc"_s, u"x"_s, QString(), date} << u"You forgot to input interest rate."_s
        << kBadInput;
    QTest::newRow("principal not numeric")
        << QStringList{u"abc"_s, u"x"_s, u"y"_s, date}
        << u"Principal amount must be numeric entry."_s << kBadInput;
    // Only spaces make an input empty; a tab alone is there but no number.
    QTest::newRow("principal a tab") << QStringList{u"\t"_s, u"12"_s, u"12"_s, date}
                                     << u"Principal amount must be numeric entry."_s << kBadInput;
    QTest::newRow("months not numeric") << QStringList{u"100000"_s, u"12x"_s, u"y"_s, date}
                                        << u"Tenure months must be numeric entry."_s << kBadInput;
    QTest::newRow("rate not numeric") << QStringList{u"100000"_s, u"12"_s, u"twelve"_s, date}
                                      << u"Interest rate must be numeric entry."_s << kBadInput;
    // Past the tests: the months must fit 16 bits, the calculation must succeed.
    // Too many months for the calculation: the same failure, the same status,
    // as the calculation's own overflow below.
    QTest::newRow("40000 months") << QStringList{u"100000"_s, u"40000"_s, u"12"_s, date}
                                  << u"Overflow"_s << kCalculationFailed;
    // (A rate of 0 is a loan: the loan model repays PRINCIPAL / TERM.)
    QTest::newRow("a rate the power cannot hold")
        << QStringList{u"100000"_s, u"30000"_s, u"1000"_s, date}
        << u"clsLoanDetails component failure"_s << kCalculationFailed;
    // The text layout holds at most 32767 rows, one fewer than this schedule.
    QTest::newRow("32767 months in text") << QStringList{u"100000"_s, u"32767"_s, u"12"_s, date}
                                          << u"Overflow"_s << kCalculationFailed;
    const QString badDate = u"Loan start date must be a date written as YYYY-MM-DD."_s;
    QTest::newRow("no such day") << QStringList{u"100000"_s, u"12"_s, u"12"_s, u"2023-02-29"_s}
                                 << badDate << kBadInput;
    QTest::newRow("local date form")
        << QStringList{u"100000"_s, u"12"_s, u"12"_s, u"1/31/2024"_s} << badDate << kBadInput;
    QTest::newRow("year before 100")
        << QStringList{u"100000"_s, u"12"_s, u"12"_s, u"0099-12-31"_s} << badDate << kBadInput;
    QTest::newRow("empty date") << QStringList{u"100000"_s, u"12"_s, u"12"_s, QString()} << badDate
                                << kBadInput;
    // The six tests come before the date.
    QTest::newRow("bad number and bad date")
        << QStringList{u"100000"_s, u"x"_s, u"12"_s, u"never"_s}
        << u"Tenure months must be numeric entry."_s << kBadInput;
    QTest::newRow("? without --emi")
        << QStringList{u"100000"_s, u"?"_s, u"12"_s, u"2024-01-31"_s}
        << u"Solving for the input given as \"?\" needs --emi AMOUNT."_s << kBadInput;
    QTest::newRow("--emi without ?")
        << QStringList{u"--emi"_s, u"500"_s, u"100000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s}
        << u"--emi needs \"?\" in place of one of PRINCIPAL, TERM or RATE."_s << kBadInput;
    QTest::newRow("two unknowns") << QStringList{u"--emi"_s, u"500"_s, u"?"_s,
                                                 u"?"_s,     u"12"_s,  u"2024-01-31"_s}
                                  << u"Only one of PRINCIPAL, TERM and RATE can be \"?\"."_s
                                  << kBadInput;
    QTest::newRow("unknown keep rule")
        << QStringList{u"--keep"_s, u"both"_s, u"100000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s}
        << u"Unknown keep rule 'both': use emi or term."_s << kBadInput;
}

void TestMarrowgateSchedule::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(int, exitCode);

    verifyRefused(arguments, message, exitCode);
}

void TestMarrowgateSchedule::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("three arguments")
        << QStringList{u"100000"_s, u"12"_s, u"12"_s} << u"Expected 4 arguments"_s;
    QTest::newRow("five arguments")
        << kWorkedExample + QStringList{u"extra"_s} << u"Expected 4 arguments"_s;
    QTest::newRow("no arguments") << QStringList{} << u"Expected 4 arguments"_s;
    QTest::newRow("unknown format") << withFormat(u"xml"_s) << u"Unknown format 'xml'"_s;
    // A dash before what reads as no number is still an option.
    QTest::newRow("unknown option")
        << QStringList{u"-x100"_s, u"12"_s, u"12"_s, u"2024-01-31"_s} << u"Unknown option"_s;
}

void TestMarrowgateSchedule::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Run run = runSchedule(arguments);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kBadInput);
    QVERIFY2(run.err.startsWith(u"marrowgate-schedule: "_s + message), qPrintable(run.err));
    QVERIFY(run.err.contains(u"--help"_s));
    QCOMPARE(run.out, QString());
}

void TestMarrowgateSchedule::help() {
    const Run run = runSchedule({u"--help"_s});
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    for (const QString& part :
         {u"PRINCIPAL TERM RATE START"_s, u"--format"_s, u"csv"_s, u"json"_s, u"pdf"_s,
          u"--extra <A@K[-L]>"_s, u"--keep <rule>"_s, u"--emi <amount>"_s, u"YYYY-MM-DD"_s,
          u"-1.5, -100000 and (500)"_s, u"--extra 500@12"_s, u"--keep term"_s,
          u"--emi 1125.75 100000 '?' 13.25"_s, u"--format pdf"_s, u"Exit status"_s})
        QVERIFY2(run.out.contains(part), qPrintable(part));
}

// --help-all prints the help (the program takes none of Qt's options);
// --version the version, the copyright and the licence.
void TestMarrowgateSchedule::helpAllAndVersion() {
    const Run help = runSchedule({u"--help"_s});
    const Run helpAll = runSchedule({u"--help-all"_s});
    MG_VERIFY_RUN(helpAll);
    QCOMPARE(helpAll.exitCode, kSuccess);
    QCOMPARE(helpAll.out, help.out);
    const Run version = runSchedule({u"--version"_s});
    MG_VERIFY_RUN(version);
    QCOMPARE(version.exitCode, kSuccess);
    const QStringList lines = linesOf(version.out);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], u"marrowgate-schedule "_s + QLatin1String(mg::build::kVersion));
    QVERIFY2(lines[1].startsWith(u"Copyright (C) 20"_s), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(u"License GPLv3+"_s), qPrintable(lines[2]));
}

// A number whose group separators are misplaced for the user's conventions
// is refused, naming it and LC_NUMERIC=C; well-placed ones are read.
void TestMarrowgateSchedule::misplacedGroupSeparators_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refused"); // empty: read
    const QString de = u"de_DE.UTF-8"_s;
    const QString us = u"en_US.UTF-8"_s;
    const auto loan = [](const QString& principal, const QString& rate = u"12"_s) {
        return QStringList{principal, u"12"_s, rate, u"2024-01-31"_s};
    };
    QTest::newRow("dot decimals under de_DE") << de << loan(u"100000.50"_s) << u"100000.50"_s;
    QTest::newRow("one digit after the dot") << de << loan(u"100000"_s, u"7.5"_s) << u"7.5"_s;
    QTest::newRow("comma decimals under en_US") << us << loan(u"100000"_s, u"7,5"_s) << u"7,5"_s;
    QTest::newRow("a separator in the fraction")
        << us << loan(u"100000.000,5"_s) << u"100000.000,5"_s;
    QTest::newRow("an extra's amount")
        << de << QStringList{u"--extra"_s, u"1.5@2"_s} + loan(u"100000"_s) << u"1.5"_s;
    QTest::newRow("the instalment to solve from")
        << de << QStringList{u"--emi"_s, u"8884.8"_s} + loan(u"?"_s) << u"8884.8"_s;
    // A lender's terms are read as the inputs are: 7.5@2 would be a rate of 75.
    QTest::newRow("a rate change")
        << de << QStringList{u"--rate-change"_s, u"7.5@2"_s} + loan(u"100000"_s) << u"7.5"_s;
    QTest::newRow("a fee") << de << QStringList{u"--fee"_s, u"2.5"_s} + loan(u"100000"_s)
                           << u"2.5"_s;
    QTest::newRow("a charge") << de
                              << QStringList{u"--charge"_s, u"12.5@1-12"_s} + loan(u"100000"_s)
                              << u"12.5"_s;
    QTest::newRow("a balloon") << de << QStringList{u"--balloon"_s, u"500.5"_s} + loan(u"100000"_s)
                               << u"500.5"_s;
    QTest::newRow("a linear amount")
        << de << QStringList{u"--repayment"_s, u"linear:800.5"_s} + loan(u"100000"_s) << u"800.5"_s;
    QTest::newRow("a fee in groups under de_DE")
        << de << QStringList{u"--fee"_s, u"2.500"_s} + loan(u"100000"_s) << QString();
    QTest::newRow("groups under de_DE") << de << loan(u"1.000.000,50"_s) << QString();
    QTest::newRow("groups under en_US") << us << loan(u"-1,000,000.50"_s) << QString();
    QTest::newRow("no groups") << de << loan(u"100000,5"_s) << QString();
}

void TestMarrowgateSchedule::misplacedGroupSeparators() {
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, refused);
    const Run run = runSchedule(arguments, locale);
    MG_VERIFY_RUN(run);
    if (refused.isEmpty()) {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, kSuccess);
        return;
    }
    QCOMPARE(run.exitCode, kBadInput);
    QVERIFY2(run.err.startsWith(u"marrowgate-schedule: '"_s + refused + u"' "_s),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(u"LC_NUMERIC=C"_s), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

// What reads as a number under the user's conventions is a value, with or
// without "--" before it; no range test is made.
void TestMarrowgateSchedule::negativeValues_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("negative principal")
        << u"en_US.UTF-8"_s << QStringList{u"-100"_s, u"1"_s, u"12"_s, u"2024-01-31"_s}
        << u"EMI Amount: -101"_s;
    QTest::newRow("-100000") << u"en_US.UTF-8"_s
                             << QStringList{u"-100000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s}
                             << u"EMI Amount: -8884.88"_s;
    QTest::newRow("parenthesised")
        << u"en_US.UTF-8"_s << QStringList{u"(500)"_s, u"1"_s, u"12"_s, u"2024-01-31"_s}
        << u"EMI Amount: -505"_s;
    QTest::newRow("negative rate")
        << u"en_US.UTF-8"_s << QStringList{u"150000"_s, u"180"_s, u"-1.5"_s, u"2024-06-30"_s}
        << u"EMI Amount: 742.58"_s;
    QTest::newRow("German negative rate")
        << u"de_DE.UTF-8"_s << QStringList{u"150000"_s, u"180"_s, u"-1,5"_s, u"2024-06-30"_s}
        << u"EMI Amount: 742,58"_s;
    QTest::newRow("negative months")
        << u"en_US.UTF-8"_s << QStringList{u"1000"_s, u"-3"_s, u"12"_s, u"2024-01-31"_s}
        << u"EMI Amount: -330.02"_s;
}

void TestMarrowgateSchedule::negativeValues() {
    QFETCH(QString, locale);
    QFETCH(QStringList, values);
    QFETCH(QString, firstLine);

    for (const QStringList& arguments :
         {values, QStringList{u"--"_s} + values, values + QStringList{u"--format"_s, u"text"_s},
          QStringList{u"--format"_s, u"text"_s, u"--"_s} + values}) {
        const Run run = runSchedule(arguments, locale);
        MG_VERIFY_RUN(run);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, kSuccess);
        QCOMPARE(linesOf(run.out).value(0), firstLine);
    }
}

// A German user (LC_ALL de_DE, no LANGUAGE): the help and the messages are
// German, the input tests' and the planner's included; the schedule's text
// keeps its English words, as a saved results file does, in German numbers.
void TestMarrowgateSchedule::germanUser_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed"); // in standard output, else in standard error
    const QStringList loan{u"100000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s};
    QTest::newRow("help") << QStringList{u"--help"_s} << kSuccess
                          << u"\nGibt die Rate (EMI), das Enddatum und den Tilgungsplan eines "
                             u"Darlehens aus,\n"_s;
    QTest::newRow("an input test")
        << QStringList{u" "_s, u"12"_s, u"12"_s, u"2024-01-31"_s} << kBadInput
        << u"Sie haben vergessen, den Darlehensbetrag einzugeben.\n"_s;
    QTest::newRow("a misplaced group separator")
        << QStringList{u"100000.50"_s, u"12"_s, u"12"_s, u"2024-01-31"_s} << kBadInput
        << u"„100000.50“ ist hier keine Zahl"_s;
    QTest::newRow("an extra payment after the last instalment")
        << QStringList{u"--extra"_s, u"500@13"_s} + loan << kBadInput
        << u"Sondertilgung „500@13“: das Darlehen hat nur 12 Raten.\n"_s;
    // A lender's terms are checked in German too; the option names and their
    // values stay as they are written.
    QTest::newRow("a negative fee") << QStringList{u"--fee"_s, u"-5"_s} + loan << kBadInput
                                    << u"--fee: der Betrag darf nicht negativ sein (-5).\n"_s;
    QTest::newRow("an unknown frequency")
        << QStringList{u"--frequency"_s, u"fortnightly"_s} + loan << kBadInput
        << u"--frequency fortnightly: weekly, biweekly, fourweekly, semimonthly, monthly, "
           u"bimonthly, quarterly, semiannual oder annual verwenden.\n"_s;
    QTest::newRow("usage") << QStringList{u"100000"_s} << kBadInput
                           << u"4 Argumente erwartet (PRINCIPAL TERM RATE "
                              u"START), erhalten: 1.\n„marrowgate-schedule --help“ gibt weitere "
                              u"Auskunft.\n"_s;
    QTest::newRow("the schedule's words stay")
        << loan << kSuccess << u"EMI Amount: 8884,88\nLoan End Date: 31.01.2025\n"_s;
}

void TestMarrowgateSchedule::germanUser() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    const Run run = runSchedule(arguments, u"de_DE.UTF-8"_s, QString());
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, exitCode);
    const QString& shown = exitCode == kSuccess ? run.out : run.err;
    QVERIFY2(shown.contains(printed), qPrintable(shown));
    if (exitCode != kSuccess)
        QVERIFY2(shown.startsWith(u"marrowgate-schedule: "_s), qPrintable(shown));
}

QTEST_GUILESS_MAIN(TestMarrowgateSchedule)
#include "tst_MarrowgateSchedule.moc"
