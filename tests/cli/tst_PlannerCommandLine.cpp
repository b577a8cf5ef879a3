// The planner on the command line: plans in every format (the "Extra Pmt."
// column, the summary lines, the JSON plan object), each solve with its
// completed inputs, the solves that have no answer, bad extras named in their
// message, the PDF report read back with pdftotext and pdfinfo, and the
// spreadsheet file read back with Python's zip and XML readers.
#include "ScheduleRun.h"
#include "support/PdfText.h"
#include "support/XlsxReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QStringList kLoan{u"100000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s};

QJsonObject jsonOf(const Run& run) {
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

QByteArray pdfOf(const QStringList& arguments, const QString& locale, Run* run) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, locale); // the language too: the report is translated
    environment.remove(u"LANGUAGE"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s); // the program needs no display of its own
    environment.remove(u"DISPLAY"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE),
                  QStringList{u"--format"_s, u"pdf"_s} + arguments);
    run->finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    run->exitCode = process.exitCode();
    run->err = QString::fromUtf8(process.readAllStandardError());
    return process.readAllStandardOutput();
}

} // namespace

class TestPlannerCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void planText();
    void planCsv();
    void planJson();
    void keepTermAndRecurring();
    void solves_data();
    void solves();
    void noAnswer_data();
    void noAnswer();
    void badExtras_data();
    void badExtras();
    void pdfReport_data();
    void pdfReport();
    void paper_data();
    void paper();
    void binaryNeverToATerminal_data();
    void binaryNeverToATerminal();
    void spreadsheetFile();
};

void TestPlannerCommandLine::planText() {
    const Run run = runSchedule(QStringList{u"--extra"_s, u"90000@2"_s} + kLoan);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, kSuccess);
    const QStringList lines = linesOf(run.out);
    QCOMPARE(lines.mid(0, 6), (QStringList{u"EMI Amount: 8884.88"_s, u"Loan End Date: 1/31/2025"_s,
                                           u"Interest Saved: 4697.38"_s, u"Months Saved: 10"_s,
                                           u"Plan End Date: 3/31/2024"_s, QString()}));
    QCOMPARE(cellsOf(lines.at(6)),
             (QStringList{u"#"_s, u"Date"_s, u"Opening Bal."_s, u"Principle Amt."_s,
                          u"Interest Amt."_s, u"Extra Pmt."_s, u"Closing Bal."_s}));
    QCOMPARE(cellsOf(lines.at(8)), (QStringList{u"2"_s, u"3/31/2024"_s, u"92115.12"_s, u"7963.73"_s,
                                                u"921.15"_s, u"84151.39"_s, u"0"_s}));
    QCOMPARE(cellsOf(lines.at(9)), (QStringList{QString(), QString(), u"0"_s, u"15848.61"_s,
                                                u"1921.15"_s, u"84151.39"_s, u"101921.15"_s}));
    QCOMPARE(lines.size(), 10);
}

void TestPlannerCommandLine::planCsv() {
    const Run run = runSchedule(QStringList{u"--format"_s, u"csv"_s, u"--extra"_s, u"90.000@2"_s} +
                                    QStringList{u"100.000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s},
                                u"de_DE.UTF-8"_s);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    QCOMPARE(
        linesOf(run.out),
        (QStringList{u"#,Date,Opening Bal.,Principle Amt.,Interest Amt.,Extra Pmt.,Closing Bal."_s,
                     u"1,2024-02-29,100000,7884.88,1000,0,92115.12"_s,
                     u"2,2024-03-31,92115.12,7963.73,921.15,84151.39,0"_s,
                     u",,0,15848.61,1921.15,84151.39,101921.15"_s}));
}

void TestPlannerCommandLine::planJson() {
    const Run run = runSchedule(QStringList{u"--format"_s, u"json"_s, u"--extra"_s, u"50000@2"_s,
                                            u"--extra"_s, u"40000@2"_s} +
                                kLoan);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    QVERIFY(run.out.endsWith(u"}\n"_s));
    const QJsonObject root = jsonOf(run);
    QCOMPARE(root.value(u"emi"_s).toDouble(), 8884.88);
    QCOMPARE(root.value(u"endDate"_s).toString(), u"2025-01-31"_s);
    const QJsonArray rows = root.value(u"rows"_s).toArray();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).toObject().value(u"extraPayment"_s).toDouble(), 0.0);
    QCOMPARE(rows.at(1).toObject().value(u"extraPayment"_s).toDouble(), 84151.39);
    const QJsonObject totals = rows.at(2).toObject();
    QVERIFY(totals.value(u"number"_s).isNull());
    QCOMPARE(totals.value(u"extraPayment"_s).toDouble(), 84151.39);
    QCOMPARE(totals.value(u"closingBalance"_s).toDouble(), 101921.15); // the total paid
    const QJsonObject plan = root.value(u"plan"_s).toObject();
    QCOMPARE(plan.value(u"keep"_s).toString(), u"emi"_s);
    QCOMPARE(plan.value(u"interestSaved"_s).toDouble(), 4697.38);
    QCOMPARE(plan.value(u"monthsSaved"_s).toInt(), 10);
    QCOMPARE(plan.value(u"endDate"_s).toString(), u"2024-03-31"_s);
    QCOMPARE(plan.value(u"lastEmi"_s).toDouble(), 8884.88);
    const QJsonObject baseline = plan.value(u"baseline"_s).toObject();
    QCOMPARE(baseline.value(u"totalInterest"_s).toDouble(), 6618.53);
    QCOMPARE(baseline.value(u"endDate"_s).toString(), u"2025-01-31"_s);
    QCOMPARE(baseline.value(u"totalPaid"_s).toDouble(), 106618.54);
    QVERIFY(!root.contains(u"solved"_s));
}

void TestPlannerCommandLine::keepTermAndRecurring() {
    const Run run =
        runSchedule({u"--format"_s, u"json"_s, u"--keep"_s, u"term"_s, u"--extra"_s,
                     u"200@13-120"_s, u"250000"_s, u"360"_s, u"6.5"_s, u"2024-01-31"_s});
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    const QJsonObject root = jsonOf(run);
    const QJsonObject plan = root.value(u"plan"_s).toObject();
    // The figures of the planner's independent reference for this plan.
    QCOMPARE(plan.value(u"keep"_s).toString(), u"term"_s);
    QCOMPARE(plan.value(u"monthsSaved"_s).toInt(), 0);
    QCOMPARE(plan.value(u"interestSaved"_s).toDouble(), 21626.22);
    QCOMPARE(plan.value(u"lastEmi"_s).toDouble(), 1432.2);
    const QJsonArray rows = root.value(u"rows"_s).toArray();
    QCOMPARE(rows.size(), 361);
    QCOMPARE(rows.last().toObject().value(u"extraPayment"_s).toDouble(), 21600.0);
    QCOMPARE(rows.last().toObject().value(u"closingBalance"_s).toDouble(), 547235.26);
}

void TestPlannerCommandLine::solves_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("solvedLine");

    // 100000 at 13.25 % paying 1125.75 takes 360.10 payments: 361 months.
    QTest::newRow("months") << QStringList{u"--emi"_s, u"1125.75"_s, u"100000"_s,
                                           u"?"_s,     u"13.25"_s,   u"2024-01-31"_s}
                            << u"months"_s << 361.0 << u"Solved Months: 361"_s;
    // 200000 at 7.5 % over 180 months is 1854.02 a month, and three cents
    // more principal still is.
    QTest::newRow("principal") << QStringList{u"--emi"_s, u"1854.02"_s, u"?"_s,
                                              u"180"_s,   u"7.5"_s,     u"2024-01-31"_s}
                               << u"principal"_s << 200000.03 << u"Solved Principal: 200000.03"_s;
    QTest::newRow("rate") << QStringList{u"--emi"_s, u"8884.878867834168"_s, u"100000"_s, u"12"_s,
                                         u"?"_s,     u"2024-01-31"_s}
                          << u"rate"_s << 12.0 << u"Solved Rate: 12.00000000000"_s;
}

void TestPlannerCommandLine::solves() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(QString, solvedLine);

    const Run text = runSchedule(arguments);
    MG_VERIFY_RUN(text);
    QCOMPARE(text.err, QString());
    QCOMPARE(text.exitCode, kSuccess);
    QVERIFY2(linesOf(text.out).value(2).startsWith(solvedLine), qPrintable(text.out));

    const Run json = runSchedule(QStringList{u"--format"_s, u"json"_s} + arguments);
    MG_VERIFY_RUN(json);
    const QJsonObject root = jsonOf(json);
    const QJsonObject solved = root.value(u"solved"_s).toObject();
    QCOMPARE(solved.value(u"input"_s).toString(), input);
    QVERIFY(std::fabs(solved.value(u"value"_s).toDouble() - value) < 1e-9 * value);
    // The inputs show the completed values, and the schedule is theirs.
    const QJsonObject inputs = root.value(u"inputs"_s).toObject();
    QCOMPARE(inputs.value(input).toDouble(), solved.value(u"value"_s).toDouble());
    QCOMPARE(root.value(u"rows"_s).toArray().size(), inputs.value(u"months"_s).toInt() + 1);
}

void TestPlannerCommandLine::noAnswer_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("instalment below the interest")
        << QStringList{u"--emi"_s, u"500"_s, u"100000"_s, u"?"_s, u"13.25"_s, u"2024-01-31"_s}
        << u"An instalment of 500 never repays the loan within 32767 months: the first month's "
           u"interest alone is 1104.17."_s;
    QTest::newRow("no interest at all")
        << QStringList{u"--emi"_s, u"1000"_s, u"12000"_s, u"12"_s, u"?"_s, u"2024-01-31"_s}
        << u"An instalment of 1000 over 12 months repays no more than the principal of 12000: no "
           u"interest rate gives it."_s;
}

void TestPlannerCommandLine::noAnswer() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    verifyRefused(arguments, message, kCalculationFailed);
}

void TestPlannerCommandLine::badExtras_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("past the end")
        << QStringList{u"--extra"_s, u"100@13"_s} + kLoan
        << u"Extra payment \"100@13\": the loan has only 12 instalments."_s;
    QTest::newRow("not written right") << QStringList{u"--extra"_s, u"100"_s} + kLoan
                                       << u"Extra payment \"100\" must be written AMOUNT@K or "
                                          u"AMOUNT@K-L."_s;
    QTest::newRow("negative amount")
        << QStringList{u"--extra"_s, u"-5@3"_s} + kLoan
        << u"Extra payment \"-5@3\": the amount must be more than 0."_s;
    QTest::newRow("second of two")
        << QStringList{u"--extra"_s, u"100@1"_s, u"--extra=1@5-2"_s} + kLoan
        << u"Extra payment \"1@5-2\": its first instalment comes after "
           u"its last."_s;
    QTest::newRow("negative principal")
        << QStringList{u"--extra"_s, u"100@1"_s, u"--"_s,        u"-1000"_s,
                       u"12"_s,      u"12"_s,    u"2024-01-31"_s}
        << u"Extra payment \"100@1\": extra payments need a principal amount above 0."_s;
    QTest::newRow("a plan of nothing")
        << QStringList{u"--keep"_s, u"term"_s, u"0"_s, u"12"_s, u"12"_s, u"2024-01-31"_s}
        << u"A plan needs a principal amount above 0."_s;
    // The input tests come first, and the extras are checked against the
    // solved months.
    QTest::newRow("input test first")
        << QStringList{u"--extra"_s, u"oops"_s, u"abc"_s, u"12"_s, u"12"_s, u"2024-01-31"_s}
        << u"Principal amount must be numeric entry."_s;
    QTest::newRow("against the solved months")
        << QStringList{u"--emi"_s,  u"8884.88"_s, u"--extra"_s, u"100@13"_s,
                       u"100000"_s, u"?"_s,       u"12"_s,      u"2024-01-31"_s}
        << u"Extra payment \"100@13\": the loan has only 12 instalments."_s;
    QTest::newRow("instalment not numeric")
        << QStringList{u"--emi"_s, u"lots"_s, u"100000"_s, u"?"_s, u"12"_s, u"2024-01-31"_s}
        << u"Instalment amount must be numeric entry."_s;
    // No instalment of 0 repays anything, at 0 % either: nothing to solve from.
    QTest::newRow("no principal at no rate for no instalment")
        << QStringList{u"--emi"_s, u"0"_s, u"?"_s, u"12"_s, u"0"_s, u"2024-01-31"_s}
        << u"Instalment amount must be more than 0."_s;
}

void TestPlannerCommandLine::badExtras() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    verifyRefused(arguments, message, kBadInput);
}

void TestPlannerCommandLine::pdfReport_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("pageOf");

    QTest::newRow("en_US") << u"en_US.UTF-8"_s << u"letter"_s
                           << QStringList{u"EMI:\\s+1,854.02"_s, u"End date:\\s+12/31/2038"_s,
                                          u"Interest saved\\s+1,842.23"_s, u"Months saved\\s+1"_s,
                                          u"Total interest\\s+133,724.53\\s+131,882.30"_s}
                           << u"Page %1 of %2"_s;
    // In German, the report's own words too; the schedule's column titles stay.
    QTest::newRow("de_DE") << u"de_DE.UTF-8"_s << u"A4"_s
                           << QStringList{u"Monatsrate:\\s+1.854,02"_s,
                                          u"Enddatum:\\s+31.12.2038"_s,
                                          u"Ersparte Zinsen\\s+1.842,23"_s,
                                          u"Ersparte Monate\\s+1"_s,
                                          u"Zinsen gesamt\\s+133.724,53\\s+131.882,30"_s}
                           << u"Seite %1 von %2"_s;
}

void TestPlannerCommandLine::pdfReport() {
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    QFETCH(QStringList, figures);
    QFETCH(QString, pageOf);

    Run run;
    const QByteArray pdf =
        pdfOf({u"--extra"_s, u"1000@12"_s, u"200000"_s, u"180"_s,
               locale.startsWith(u"de"_s) ? u"7,5"_s : u"7.5"_s, u"2024-01-31"_s},
              locale, &run);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kSuccess);
    QVERIFY(pdf.startsWith("%PDF-"));
    const QMap<QString, QString> info = mgtest::pdfInfo(pdf);
    QVERIFY2(info.value(u"Page size"_s).contains(u'(' + paper + u')'),
             qPrintable(info.value(u"Page size"_s)));
    const int pages = info.value(u"Pages"_s).toInt();
    QVERIFY(pages >= 3);
    const QString text = mgtest::pdfText(pdf);
    for (const QString& figure : figures)
        QVERIFY2(text.contains(QRegularExpression(figure)), qPrintable(figure + u"\n"_s + text));
    for (int page = 1; page <= pages; ++page) {
        const QString one = mgtest::pdfText(pdf, page);
        QVERIFY(one.contains(pageOf.arg(page).arg(pages)));
        QVERIFY(one.contains(u"Extra Pmt."_s) && one.contains(u"Principle Amt."_s));
    }
}

// The PDF's paper: LC_PAPER (or LC_ALL) when set, then /etc/papersize (here
// the file PAPERCONF names), then LANG's.
void TestPlannerCommandLine::paper_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("paper");
    QTest::newRow("LC_PAPER over LANG")
        << QStringList{u"LANG=de_DE.UTF-8"_s, u"LC_PAPER=en_US.UTF-8"_s} << u"letter"_s;
    QTest::newRow("LC_PAPER over the papersize file")
        << QStringList{u"LANG=en_US.UTF-8"_s, u"LC_PAPER=de_DE.UTF-8"_s,
                       u"PAPERCONF=/nonexistent"_s}
        << u"A4"_s;
    QTest::newRow("the papersize file over LANG")
        << QStringList{u"LANG=en_US.UTF-8"_s, u"PAPERCONF=papersize-a4"_s} << u"A4"_s;
    QTest::newRow("LANG without a papersize file")
        << QStringList{u"LANG=en_US.UTF-8"_s, u"PAPERCONF=/nonexistent"_s} << u"letter"_s;
}

void TestPlannerCommandLine::paper() {
    QFETCH(QStringList, environment);
    QFETCH(QString, paper);
    QTemporaryDir folder;
    QFile papersize(folder.filePath(u"papersize-a4"_s));
    QVERIFY(papersize.open(QIODevice::WriteOnly));
    papersize.write("# the system's paper\na4\n");
    papersize.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name == u"LANG" || name == u"LANGUAGE" || name.startsWith(u"LC_") ||
            name == u"PAPERCONF")
            env.remove(name);
    for (const QString& setting : environment) {
        QString value = setting.section(u'=', 1);
        if (value == u"papersize-a4")
            value = papersize.fileName();
        env.insert(setting.section(u'=', 0, 0), value);
    }
    env.remove(u"QT_QPA_PLATFORM"_s);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE),
                  QStringList{u"--format"_s, u"pdf"_s} + kLoan);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString size = mgtest::pdfInfo(process.readAllStandardOutput()).value(u"Page size"_s);
    QVERIFY2(size.contains(u'(' + paper + u')'), qPrintable(size));
}

void TestPlannerCommandLine::binaryNeverToATerminal_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("pdf") << u"pdf"_s;
    QTest::newRow("xlsx") << u"xlsx"_s;
}

void TestPlannerCommandLine::binaryNeverToATerminal() {
    QFETCH(QString, format);
    const Run run = runOnTerminal(QStringList{u"--format"_s, format} + kLoan);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kBadInput);
    QVERIFY2(run.err.contains(u"terminal"_s), qPrintable(run.err));
}

// --format xlsx writes the plan's spreadsheet file to standard output.
void TestPlannerCommandLine::spreadsheetFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.xlsx"_s);
    QProcess process;
    process.setStandardOutputFile(path);
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE),
                  QStringList{u"--format"_s, u"xlsx"_s, u"--extra"_s, u"20000@3"_s} + kLoan);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QJsonObject book = mgtest::readXlsx(path);
    const QJsonObject table = mgtest::sheetNamed(book, u"Plan"_s);
    QCOMPARE(mgtest::cellAt(table, "F4").value(u"value"_s).toDouble(), 20000.0);
    QCOMPARE(mgtest::cellAt(table, "B2").value(u"format"_s).toString(), uR"(m\/d\/yyyy)"_s);
    const QJsonObject summary = mgtest::sheetNamed(book, u"Summary"_s);
    QCOMPARE(mgtest::cellAt(summary, "B1").value(u"value"_s).toString(), u"Schedule"_s);
    QCOMPARE(book.value(u"charts"_s).toArray().size(), 1);
}

QTEST_GUILESS_MAIN(TestPlannerCommandLine)
#include "tst_PlannerCommandLine.moc"
