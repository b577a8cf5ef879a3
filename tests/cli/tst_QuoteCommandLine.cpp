// Quotes checked on the command line: a loan as DATE,AMOUNT lines from a
// file or standard input (--flows), its APR and APRC in each format against
// Regulation Z Appendix J's worked examples, and bad quotes and bad uses of
// --flows refused with their message.
#include "ScheduleRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <cmath>

namespace {

QJsonObject jsonOf(const Run& run) {
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// The run with standard input fed from the given bytes.
Run runWithInput(const QStringList& arguments, const QByteArray& input) {
    return runSchedule(arguments, u"en_US.UTF-8"_s, u"en"_s, input);
}

// Regulation Z Appendix J (c)(1)(i): 5000 advanced on 10 January 1978, 24
// monthly payments of 230 from 10 February; APR 9.69 %.
QByteArray appendixJFirstExample() {
    QByteArray flows = "# App. J (c)(1)(i)\n1978-01-10,-5000\n";
    for (int k = 0; k < 24; ++k)
        flows += QStringLiteral("%1-%2-10,230\n")
                     .arg(1978 + (1 + k) / 12)
                     .arg((1 + k) % 12 + 1, 2, 10, QLatin1Char('0'))
                     .toUtf8();
    return flows;
}

} // namespace

class TestQuoteCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quotes();
    void badQuotes_data();
    void badQuotes();
};

void TestQuoteCommandLine::quotes() {
    // From standard input and from a file, in each format.
    const Run json =
        runWithInput({u"--format"_s, u"json"_s, u"--flows"_s, u"-"_s}, appendixJFirstExample());
    MG_VERIFY_RUN(json);
    QCOMPARE(json.exitCode, kSuccess);
    const QJsonObject root = jsonOf(json);
    QCOMPARE(root.keys(), QStringList{u"cost"_s});
    QCOMPARE(root[u"cost"_s].toObject().keys(), (QStringList{u"apr"_s, u"aprc"_s}));
    QVERIFY(std::fabs(root[u"cost"_s].toObject()[u"apr"_s].toDouble() - 9.69) < 0.005);

    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(appendixJFirstExample());
    file.flush();
    const Run text = runSchedule({u"--flows"_s, file.fileName()});
    QCOMPARE(text.exitCode, kSuccess);
    QCOMPARE(linesOf(text.out).value(0), u"APR: 9.69 %"_s);
    QVERIFY(linesOf(text.out).value(1).startsWith(u"APRC: "_s));
    const Run csv = runSchedule(
        {u"--format"_s, u"csv"_s, u"--frequency"_s, u"monthly"_s, u"--flows"_s, file.fileName()});
    QCOMPARE(linesOf(csv.out).value(0), u"APR,APRC"_s);

    // A single payment makes its term the unit period: App. J (c)(5)(i),
    // 1080 for 1000 after 255 days, 11.45 %.
    const Run single = runWithInput({u"--flows"_s, u"-"_s}, "1978-01-03,-1000\n1978-09-15,1080\n");
    QCOMPARE(linesOf(single.out).value(0), u"APR: 11.45 %"_s);
}

void TestQuoteCommandLine::badQuotes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("a bad line") << QStringList{u"--flows"_s, u"-"_s}
                                << QByteArray("1978-01-10,-5000\n1978-02-10;230\n")
                                << u"--flows - line 2: write each flow DATE,AMOUNT "
                                   u"(\"1978-02-10;230\")."_s;
    QTest::newRow("no file") << QStringList{u"--flows"_s, u"/nonexistent/quote.csv"_s}
                             << QByteArray() << u"--flows /nonexistent/quote.csv: cannot read it"_s;
    QTest::newRow("a PDF") << QStringList{u"--format"_s, u"pdf"_s, u"--flows"_s, u"-"_s}
                           << appendixJFirstExample() << u"--flows prints the APR"_s;
    QTest::newRow("a spreadsheet file")
        << QStringList{u"--format"_s, u"xlsx"_s, u"--flows"_s, u"-"_s} << appendixJFirstExample()
        << u"--flows prints the APR and the APRC as text, csv or json, not as a PDF or a "
           u"spreadsheet file."_s;
    QTest::newRow("positional arguments")
        << QStringList{u"--flows"_s, u"-"_s, u"1000"_s} << appendixJFirstExample()
        << u"--flows takes no PRINCIPAL, TERM, RATE or START."_s;
    QTest::newRow("other terms") << QStringList{u"--flows"_s, u"-"_s, u"--fee"_s, u"10"_s}
                                 << appendixJFirstExample()
                                 << u"--flows takes no other term than --frequency."_s;
    QTest::newRow("a bad frequency")
        << QStringList{u"--flows"_s, u"-"_s, u"--frequency"_s, u"daily"_s}
        << appendixJFirstExample() << u"--frequency daily: use weekly"_s;
}

void TestQuoteCommandLine::badQuotes() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const Run run = runWithInput(arguments, input);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, kBadInput);
    QVERIFY2(run.err.startsWith(u"marrowgate-schedule: "_s + message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

QTEST_GUILESS_MAIN(TestQuoteCommandLine)
#include "tst_QuoteCommandLine.moc"
