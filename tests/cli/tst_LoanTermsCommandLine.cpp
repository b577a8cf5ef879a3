// A lender's terms on the command line: each kind of loan the manual shows
// (a Canadian mortgage, accelerated payments, a 5/1 adjustable rate, a car
// loan with daily interest, an interest-only mortgage with a fee) checked
// against published or independently computed figures; the cost lines and
// the new columns in every format; loans at 0 % and loans that run until
// they are repaid; and bad terms refused with a message naming their option.
// (Quotes checked with --flows are in tst_QuoteCommandLine.cpp.)
#include "ScheduleRun.h"
#include "support/PdfText.h"
#include "support/XlsxReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

QJsonObject jsonOf(const Run& run) {
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

Run jsonRun(const QStringList& arguments) {
    return runSchedule(QStringList{u"--format"_s, u"json"_s} + arguments);
}

} // namespace

class TestLoanTermsCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kindsOfLoan_data();
    void kindsOfLoan();
    void costAgainstCalc();
    void costLinesAndColumns();
    void plainLoanKeepsItsOutput();
    void inputsListEveryTerm();
    void pdfShowsTermsAndCost_data();
    void pdfShowsTermsAndCost();
    void spreadsheetFileOfTerms();
    void interestFreeAndOpenTerms();
    void badTerms_data();
    void badTerms();
};

void TestLoanTermsCommandLine::kindsOfLoan_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("row");       // 1-based; 0 for the last
    QTest::addColumn<QString>("field"); // of that row
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("rows"); // instalments, or 0 when not checked

    // Canada, 5 % compounded half-yearly over 25 years: Calc's
    // PMT((1+0.05/2)^(1/6)-1;300;100000) = -581.604985.
    QTest::newRow("Canadian mortgage, Calc PMT")
        << QStringList{u"--compounding"_s, u"semiannual"_s, u"100000"_s,
                       u"300"_s,           u"5"_s,          u"2024-06-01"_s}
        << 1 << u"payment"_s << 581.60 << 0.005 << 300;
    // The same loan paid accelerated biweekly, 581.60 / 2 every two weeks
    // until repaid: 559 payments by an independent run-off.
    QTest::newRow("accelerated biweekly, 559 payments")
        << QStringList{u"--frequency"_s,   u"biweekly"_s,   u"--accelerated"_s,
                       u"--compounding"_s, u"semiannual"_s, u"100000"_s,
                       u"300"_s,           u"5"_s,          u"2024-06-01"_s}
        << 1 << u"payment"_s << 290.80 << 0.005 << 559;
    // A 5/1 adjustable rate, 300000 at 6 % then 7 % from the 61st month, the
    // term kept: Calc's -PMT(0.07/12;300;-FV(0.06/12;60;PMT(0.06/12;360;
    // 300000);300000)) = 1973.07 on the unrounded balance.
    QTest::newRow("5/1 adjustable rate, Calc PMT and FV")
        << QStringList{u"--rate-change"_s, u"7@61"_s, u"--keep"_s, u"term"_s,
                       u"300000"_s,        u"360"_s,  u"6"_s,      u"2024-01-01"_s}
        << 61 << u"payment"_s << 1973.07 << 0.02 << 360;
    // Southeast Toyota Finance's simple-interest example: 20,000 at 5 %, 377 a
    // month, paid 30 days after the loan: 82.19 of interest.
    QTest::newRow("car loan with daily interest, SETF")
        << QStringList{u"--daily-interest"_s,
                       u"--day-count"_s,
                       u"actual/365"_s,
                       u"--first-payment"_s,
                       u"2023-03-31"_s,
                       u"--payment"_s,
                       u"377"_s,
                       u"20000"_s,
                       u"?"_s,
                       u"5"_s,
                       u"2023-03-01"_s}
        << 1 << u"interestAmount"_s << 82.19 << 0.005 << 0;
    // Ten years of interest only, then Calc's PMT(0.06/12;240;200000) = 1432.86.
    QTest::newRow("interest-only mortgage, Calc PMT")
        << QStringList{u"--interest-only"_s, u"120"_s, u"--fee"_s, u"2500"_s,
                       u"200000"_s,          u"360"_s, u"6"_s,     u"2024-01-15"_s}
        << 121 << u"payment"_s << 1432.86 << 0.015 << 360;
    QTest::newRow("interest-only mortgage, the interest alone")
        << QStringList{u"--interest-only"_s, u"120"_s, u"--fee"_s, u"2500"_s,
                       u"200000"_s,          u"360"_s, u"6"_s,     u"2024-01-15"_s}
        << 120 << u"payment"_s << 1000.0 << 0.0 << 360;
}

void TestLoanTermsCommandLine::kindsOfLoan() {
    QFETCH(QStringList, arguments);
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(int, rows);

    const Run run = jsonRun(arguments);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, kSuccess);
    const QJsonArray all = jsonOf(run)[u"rows"_s].toArray();
    const qsizetype instalments = all.size() - 1; // the totals row last
    if (rows > 0)
        QCOMPARE(instalments, rows);
    const QJsonObject r = all[row > 0 ? row - 1 : instalments - 1].toObject();
    const double value = r[field].toDouble();
    QVERIFY2(std::fabs(value - expected) <= tolerance,
             qPrintable(u"%1 %2, expected %3"_s.arg(field).arg(value).arg(expected)));
    // Every such loan is repaid.
    QCOMPARE(all[instalments - 1].toObject()[u"closingBalance"_s].toDouble(), 0.0);
}

// 100000 over 360 months at 6 % with a fee of 2000: Calc's
// RATE(360;-599.55;98000)*12 = 6.18946799508679 % and
// (1+RATE(...))^12-1 = 6.36810742478877 %; EFFECT(0.06;12) = 6.16778118644995 %.
void TestLoanTermsCommandLine::costAgainstCalc() {
    const Run run =
        jsonRun({u"--fee"_s, u"2000"_s, u"100000"_s, u"360"_s, u"6"_s, u"2024-01-15"_s});
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    const QJsonObject cost = jsonOf(run)[u"cost"_s].toObject();
    // The last instalment is a cent off the others: far below these tolerances.
    QVERIFY2(std::fabs(cost[u"apr"_s].toDouble() - 6.18946799508679) < 1e-5,
             qPrintable(QString::number(cost[u"apr"_s].toDouble(), 'g', 15)));
    QVERIFY2(std::fabs(cost[u"aprc"_s].toDouble() - 6.36810742478877) < 1e-5,
             qPrintable(QString::number(cost[u"aprc"_s].toDouble(), 'g', 15)));
    QVERIFY(std::fabs(cost[u"effectiveRate"_s].toDouble() - 6.16778118644995) < 1e-9);
    QCOMPARE(cost[u"amountFinanced"_s].toDouble(), 98000.0);
    // Payable: the fee and every row's payment (the engine's rounding makes
    // some of them 599.56).
    const double payable = cost[u"totalPayable"_s].toDouble();
    const QJsonArray rows = jsonOf(run)[u"rows"_s].toArray();
    QCOMPARE(payable, 2000.0 + rows.last().toObject()[u"closingBalance"_s].toDouble());
    QCOMPARE(cost[u"totalCostOfCredit"_s].toDouble(), std::round((payable - 100000.0) * 100) / 100);
}

void TestLoanTermsCommandLine::costLinesAndColumns() {
    const QStringList loan{u"--charge"_s, u"10@1-12/3"_s, u"10000"_s,
                           u"12"_s,       u"6"_s,         u"2024-01-31"_s};
    const Run text = runSchedule(loan);
    MG_VERIFY_RUN(text);
    QCOMPARE(text.exitCode, kSuccess);
    const QStringList lines = linesOf(text.out);
    QVERIFY(lines.value(0).startsWith(u"EMI Amount: "_s));
    QVERIFY(lines.value(1).startsWith(u"Loan End Date: "_s));
    QVERIFY(lines.value(2).startsWith(u"APR: "_s) && lines.value(2).endsWith(u" %"_s));
    QVERIFY(lines.value(3).startsWith(u"APRC: "_s));
    QVERIFY(lines.value(4).startsWith(u"Effective Rate: 6.17 %"_s));
    QVERIFY(lines.value(5).startsWith(u"Total Cost of Credit: "_s));
    QVERIFY(lines.value(6).startsWith(u"Total Payable: "_s));
    QCOMPARE(lines.value(7), u"Amount Financed: 10000"_s);
    QCOMPARE(cellsOf(lines.value(9)),
             (QStringList{u"#"_s, u"Date"_s, u"Opening Bal."_s, u"Principle Amt."_s,
                          u"Interest Amt."_s, u"Charges"_s, u"Payment"_s, u"Closing Bal."_s}));
    QCOMPARE(cellsOf(lines.value(10)).value(5), u"10"_s);
    QCOMPARE(cellsOf(lines.value(11)).value(5), u"0"_s);

    const Run csv = runSchedule(QStringList{u"--format"_s, u"csv"_s} + loan);
    MG_VERIFY_RUN(csv);
    const QStringList rows = linesOf(csv.out);
    QCOMPARE(rows.value(0),
             u"#,Date,Opening Bal.,Principle Amt.,Interest Amt.,Charges,Payment,Closing Bal."_s);
    QVERIFY(rows.value(1).startsWith(u"1,2024-02-29,10000,"_s));
    QCOMPARE(rows.value(13).split(u',').value(5), u"40"_s); // the totals row: 4 charges
    QCOMPARE(rows.value(14), QString());
    QVERIFY(rows.value(15).startsWith(u"APR:,"_s));
    QCOMPARE(rows.value(20), u"Amount Financed:,10000"_s);

    // Without charges the column is not there; Payment is.
    const Run plainTerms =
        runSchedule({u"--frequency"_s, u"monthly"_s, u"10000"_s, u"12"_s, u"6"_s, u"2024-01-31"_s});
    QCOMPARE(cellsOf(linesOf(plainTerms.out).value(9)),
             (QStringList{u"#"_s, u"Date"_s, u"Opening Bal."_s, u"Principle Amt."_s,
                          u"Interest Amt."_s, u"Payment"_s, u"Closing Bal."_s}));
}

// Without any term the outputs are those of before, cost lines only with
// --cost; JSON rows gain "payment" and "charges".
void TestLoanTermsCommandLine::plainLoanKeepsItsOutput() {
    const QStringList loan{u"100000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s};
    const Run text = runSchedule(loan);
    QVERIFY(!text.out.contains(u"APR"_s));
    QVERIFY(!text.out.contains(u"Payment"_s));
    const Run cost = runSchedule(QStringList{u"--cost"_s} + loan);
    const QStringList lines = linesOf(cost.out);
    QCOMPARE(lines.value(0), u"EMI Amount: 8884.88"_s);
    QVERIFY(lines.value(2).startsWith(u"APR: "_s));
    // The rest is the plain output, line for line.
    QCOMPARE(lines.mid(8), linesOf(text.out).mid(2));

    const Run json = jsonRun(loan);
    const QJsonObject first = jsonOf(json)[u"rows"_s].toArray()[0].toObject();
    QCOMPARE(first[u"payment"_s].toDouble(), 8884.88);
    QCOMPARE(first[u"charges"_s].toDouble(), 0.0);
    QVERIFY(!jsonOf(json).contains(u"cost"_s));
    // With extras, the plan's cost counts them.
    const Run plan = jsonRun(QStringList{u"--cost"_s, u"--extra"_s, u"500@3"_s} + loan);
    QCOMPARE(jsonOf(plan)[u"cost"_s].toObject()[u"totalPayable"_s].toDouble(),
             jsonOf(plan)[u"rows"_s].toArray().last().toObject()[u"closingBalance"_s].toDouble());
}

void TestLoanTermsCommandLine::inputsListEveryTerm() {
    const Run run =
        jsonRun({u"--frequency"_s,     u"biweekly"_s,   u"--compounding"_s, u"monthly"_s,
                 u"--first-payment"_s, u"2024-02-20"_s, u"--rate-change"_s, u"6.5@27"_s,
                 u"--keep"_s,          u"term"_s,       u"--fee"_s,         u"100@2"_s,
                 u"--financed-fee"_s,  u"250"_s,        u"--round-up"_s,    u"0.01"_s,
                 u"20000"_s,           u"130"_s,        u"5.9"_s,           u"2024-02-01"_s});
    MG_VERIFY_RUN(run);
    QCOMPARE(run.err, QString());
    const QJsonObject inputs = jsonOf(run)[u"inputs"_s].toObject();
    QCOMPARE(inputs[u"frequency"_s].toString(), u"biweekly"_s);
    QCOMPARE(inputs[u"compounding"_s].toString(), u"monthly"_s);
    QCOMPARE(inputs[u"firstPayment"_s].toString(), u"2024-02-20"_s);
    QCOMPARE(inputs[u"rateChanges"_s].toArray()[0].toObject()[u"from"_s].toInt(), 27);
    QCOMPARE(inputs[u"keep"_s].toString(), u"term"_s);
    QCOMPARE(inputs[u"fees"_s].toArray()[0].toObject()[u"at"_s].toInt(), 2);
    QCOMPARE(inputs[u"financedFee"_s].toDouble(), 250.0);
    QCOMPARE(inputs[u"roundUp"_s].toDouble(), 0.01);
    QCOMPARE(inputs[u"term"_s].toInt(), 130);
    QVERIFY(!inputs.contains(u"dayCount"_s)); // not given
    const QJsonArray rows = jsonOf(run)[u"rows"_s].toArray();
    QCOMPARE(rows[0].toObject()[u"date"_s].toString(), u"2024-02-20"_s);
    QCOMPARE(rows[1].toObject()[u"date"_s].toString(), u"2024-03-05"_s);
    QCOMPARE(rows[0].toObject()[u"openingBalance"_s].toDouble(), 20250.0);
    QCOMPARE(rows[26].toObject()[u"rate"_s].toDouble(), 6.5);
    QCOMPARE(rows[1].toObject()[u"charges"_s].toDouble(), 100.0);
}

// The report names every term and the cost in the reader's language and
// conventions (LC_ALL, no LANGUAGE); the schedule's column titles stay as the
// saved files have them.
void TestLoanTermsCommandLine::pdfShowsTermsAndCost_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("en_US") << u"en_US.UTF-8"_s << u"6.5"_s
                           << QStringList{u"Interest only:"_s,
                                          u"12 instalments"_s,
                                          u"Fees:"_s,
                                          u"2,500.00 at start"_s,
                                          u"Charges:"_s,
                                          u"25.00 with 1-36 every 12"_s,
                                          u"APR:"_s,
                                          u"APRC:"_s,
                                          u"Total cost of credit:"_s,
                                          u"Amount financed:"_s,
                                          u"47,500.00"_s,
                                          u"Payment"_s};
    QTest::newRow("de_DE") << u"de_DE.UTF-8"_s << u"6,5"_s
                           << QStringList{u"Tilgungsfrei:"_s,
                                          u"12 Raten"_s,
                                          u"Gebühren:"_s,
                                          u"2.500,00 zu Beginn"_s,
                                          u"Entgelte:"_s,
                                          u"25,00 mit Raten 1-36, jede 12."_s,
                                          u"US-APR:"_s,
                                          u"EU-APRC:"_s,
                                          u"Gesamtkosten des Kredits:"_s,
                                          u"Finanzierter Betrag:"_s,
                                          u"47.500,00"_s,
                                          u"Payment"_s,
                                          u"Charges"_s};
}

void TestLoanTermsCommandLine::pdfShowsTermsAndCost() {
    QFETCH(QString, locale);
    QFETCH(QString, rate);
    QFETCH(QStringList, parts);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name == u"LANG" || name == u"LANGUAGE" || name.startsWith(u"LC_"))
            environment.remove(name);
    environment.insert(u"LC_ALL"_s, locale);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE),
                  {u"--format"_s, u"pdf"_s, u"--interest-only"_s, u"12"_s, u"--fee"_s, u"2500"_s,
                   u"--charge"_s, u"25@1-36/12"_s, u"50000"_s, u"36"_s, rate, u"2024-01-15"_s});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), kSuccess);
    const QString text = mgtest::pdfText(process.readAllStandardOutput(), 1);
    for (const QString& part : parts)
        QVERIFY2(text.contains(part), qPrintable(part + u"\n"_s + text));
}

// --format xlsx with a lender's terms writes the model's schedule, its
// Payment and Charges columns, and a summary with the cost.
void TestLoanTermsCommandLine::spreadsheetFileOfTerms() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"terms.xlsx"_s);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(path);
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE),
                  {u"--format"_s, u"xlsx"_s, u"--interest-only"_s, u"12"_s, u"--fee"_s, u"2500"_s,
                   u"--charge"_s, u"25@1-36/12"_s, u"50000"_s, u"36"_s, u"6.5"_s, u"2024-01-15"_s});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), kSuccess);
    QVERIFY(QFileInfo(path).size() > 0);
    const QJsonObject book = mgtest::readXlsx(path);
    const QJsonObject table = mgtest::sheetNamed(book, u"Schedule"_s);
    QStringList titles;
    for (const char* cell : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"})
        titles << mgtest::cellAt(table, cell).value(u"value"_s).toString();
    QVERIFY2(titles.contains(u"Payment"_s) && titles.contains(u"Charges"_s),
             qPrintable(titles.join(u'|')));
    // The first instalment pays interest only: 50000 x 6.5 % / 12.
    QCOMPARE(mgtest::cellAt(table, "E2").value(u"value"_s).toDouble(), 270.83);
    const QJsonObject summary = mgtest::sheetNamed(book, u"Summary"_s);
    QStringList labels;
    for (const QJsonValue& cell : summary.value(u"cells"_s).toObject())
        labels << cell.toObject().value(u"value"_s).toString();
    for (const QString& label : {u"APR (%)"_s, u"APRC (%)"_s, u"Amount financed"_s})
        QVERIFY2(labels.contains(label), qPrintable(labels.join(u'|')));
    QCOMPARE(book.value(u"charts"_s).toArray().size(), 1);
}

void TestLoanTermsCommandLine::interestFreeAndOpenTerms() {
    // 0 % is a loan: the principal over the term, and a months solve answers.
    const Run free = jsonRun({u"1000"_s, u"3"_s, u"0"_s, u"2024-01-31"_s});
    MG_VERIFY_RUN(free);
    QCOMPARE(free.exitCode, kSuccess);
    const QJsonArray rows = jsonOf(free)[u"rows"_s].toArray();
    QCOMPARE(rows[0].toObject()[u"payment"_s].toDouble(), 333.33);
    QCOMPARE(rows[2].toObject()[u"payment"_s].toDouble(), 333.34);
    const Run solved =
        runSchedule({u"--emi"_s, u"1000"_s, u"12000"_s, u"?"_s, u"0"_s, u"2024-01-31"_s});
    QCOMPARE(solved.exitCode, kSuccess);
    QVERIFY2(solved.out.contains(u"Solved Months: 12\n"_s), qPrintable(solved.out));

    // A fixed payment with TERM "?" runs until repaid: 12000 at 0 % by 5000s.
    const Run open =
        jsonRun({u"--payment"_s, u"5000"_s, u"12000"_s, u"?"_s, u"0"_s, u"2024-01-31"_s});
    MG_VERIFY_RUN(open);
    QCOMPARE(open.exitCode, kSuccess);
    const QJsonArray openRows = jsonOf(open)[u"rows"_s].toArray();
    QCOMPARE(openRows.size(), 4);
    QCOMPARE(openRows[2].toObject()[u"payment"_s].toDouble(), 2000.0);
    QVERIFY(jsonOf(open)[u"inputs"_s].toObject()[u"term"_s].isNull());
}

void TestLoanTermsCommandLine::badTerms_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    QTest::newRow("a date before START")
        << QStringList{u"--first-payment"_s, u"2023-12-01"_s}
        << u"--first-payment: the first instalment must fall after START (2024-01-31), not on "
           u"2023-12-01."_s;
    QTest::newRow("K beyond the term")
        << QStringList{u"--rate-change"_s, u"7@13"_s}
        << u"--rate-change: instalment 13 is beyond the term: the loan has only 12 "
           u"instalments."_s;
    QTest::newRow("a step that never repays")
        << QStringList{u"--step"_s, u"-100"_s}
        << u"--step: a step of -100 % never repays the loan: the instalments must stay above "
           u"0, so the step must be above -100 %."_s;
    QTest::newRow("accelerated monthly")
        << QStringList{u"--accelerated"_s}
        << u"--accelerated: only weekly or biweekly payments are accelerated, not monthly "
           u"ones."_s;
    QTest::newRow("a negative amount")
        << QStringList{u"--fee"_s, u"-25"_s} << u"--fee: the amount must not be negative (-25)."_s;
    // The worked example owes 59779.19 after five instalments: 500 % / 12 of it.
    QTest::newRow("a rate the instalment no longer covers")
        << QStringList{u"--rate-change"_s, u"500@6"_s}
        << u"--rate-change 500@6: from instalment 6 the instalment of 8884.88 no longer covers "
           u"the interest of 24908, so the loan would never be repaid."_s;
    QTest::newRow("an unknown frequency")
        << QStringList{u"--frequency"_s, u"fortnightly"_s}
        << u"--frequency fortnightly: use weekly, biweekly, fourweekly, semimonthly, monthly, "
           u"bimonthly, quarterly, semiannual or annual."_s;
    QTest::newRow("a solve with terms")
        << QStringList{u"--emi"_s, u"900"_s, u"--frequency"_s, u"weekly"_s, u"--"_s, u"?"_s}
        << u"--emi solves a monthly loan without other terms: with these terms give the "
           u"instalment as --payment AMOUNT and TERM as \"?\"."_s;
}

void TestLoanTermsCommandLine::badTerms() {
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    // The loan's values after the options; a "?" given there stands for the principal.
    QStringList arguments = options;
    const bool unknown = arguments.endsWith(u"?"_s);
    if (unknown)
        arguments.removeLast();
    arguments << (unknown ? u"?"_s : u"100000"_s) << u"12"_s << u"12"_s << u"2024-01-31"_s;
    verifyRefused(arguments, message, kBadInput);
}

QTEST_GUILESS_MAIN(TestLoanTermsCommandLine)
#include "tst_LoanTermsCommandLine.moc"
