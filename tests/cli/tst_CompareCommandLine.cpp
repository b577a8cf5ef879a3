// marrowgate-schedule --compare FILE...: two to four loan files side by
// side. Each loan's figures are the ones the program prints for that loan
// alone (--loan FILE --cost); the differing terms are named; the text follows
// the user's conventions, CSV and JSON do not; a loan whose terms do not fit
// keeps its column; a file that cannot be read is bad input naming it, and
// wrong counts, other inputs and binary formats are refused.
#include "ScheduleRun.h"
#include "support/PdfText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using namespace mgtest::schedule;

QByteArray loanFile(const QByteArray& name, const QByteArray& rate, const QByteArray& terms) {
    return R"({"format": "marrowgate-loan", "version": 1, "name": ")" + name +
           R"(", "loan": {"principal": 200000, "term": 360, "rate": )" + rate +
           R"(, "start": "2025-01-15"}, "terms": {)" + terms + "}}";
}

class LoanFiles {
public:
    QString write(const QString& name, const QByteArray& text) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }

private:
    QTemporaryDir m_dir;
};

QJsonObject jsonOf(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

class TestCompareCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void figuresOfEachLoan();
    void formats_data();
    void formats();
    void failingLoanKeepsItsColumn();
    void pdf();
    void refused_data();
    void refused();

private:
    LoanFiles m_files;
    QStringList m_three;
};

void TestCompareCommandLine::initTestCase() {
    m_three = {
        m_files.write(u"monthly.mgloan"_s, loanFile("Monthly", "6.5", "")),
        m_files.write(u"fee.mgloan"_s,
                      loanFile("6 % with a fee", "6", R"("fees": [{"amount": 2000}])")),
        // No name in the file: the file's own name stands for it.
        m_files.write(u"Biweekly.mgloan"_s,
                      loanFile("", "6.5", R"("frequency": "biweekly", "accelerated": true)"))};
}

void TestCompareCommandLine::figuresOfEachLoan() {
    const Run run = runSchedule(QStringList{u"--compare"_s, u"--format"_s, u"json"_s} + m_three);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, kSuccess);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QJsonObject comparison = jsonOf(run.out);
    const QJsonArray loans = comparison[u"loans"_s].toArray();
    QCOMPARE(loans.size(), 3);
    QCOMPARE(loans[2].toObject()[u"name"_s].toString(), u"Biweekly"_s);
    for (int i = 0; i < 3; ++i) {
        const Run alone =
            runSchedule({u"--format"_s, u"json"_s, u"--cost"_s, u"--loan"_s, m_three[i]});
        QCOMPARE(alone.exitCode, kSuccess);
        const QJsonObject single = jsonOf(alone.out);
        const QJsonObject cost = single[u"cost"_s].toObject();
        const QJsonArray rows = single[u"rows"_s].toArray();
        const QJsonObject loan = loans[i].toObject();
        QCOMPARE(loan[u"instalment"_s].toDouble(), single[u"emi"_s].toDouble());
        QCOMPARE(loan[u"endDate"_s].toString(), single[u"endDate"_s].toString());
        QCOMPARE(loan[u"totalInterest"_s].toDouble(),
                 rows.last().toObject()[u"interestAmount"_s].toDouble());
        QCOMPARE(loan[u"totalCostOfCredit"_s].toDouble(), cost[u"totalCostOfCredit"_s].toDouble());
        QCOMPARE(loan[u"apr"_s].toDouble(), cost[u"apr"_s].toDouble());
        QCOMPARE(loan[u"aprc"_s].toDouble(), cost[u"aprc"_s].toDouble());
        QCOMPARE(loan[u"instalments"_s].toInt(), rows.size() - 1);
    }
    QCOMPARE(comparison[u"best"_s].toObject()[u"totalInterest"_s].toArray(), QJsonArray{2});
    QCOMPARE(comparison[u"best"_s].toObject()[u"apr"_s].toArray(), QJsonArray{1});
}

void TestCompareCommandLine::formats_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("text") << u"text"_s << u"en_US.UTF-8"_s
                          << QStringList{u"Total interest          255,088.91"_s,
                                         u"  Rate: 6.5 % vs 6 %"_s,
                                         u"  Fees: none vs 2000 at the start"_s,
                                         u"  Frequency: monthly vs biweekly, accelerated"_s};
    // The words stay English in every language, as the other text outputs'.
    QTest::newRow("text, German conventions and language")
        << u"text"_s << u"de_DE.UTF-8"_s
        << QStringList{u"Total interest          255.088,91"_s, u"  Rate: 6,5 % vs 6 %"_s,
                       u"15.01.2055         15.01.2055"_s};
    QTest::newRow("csv, German conventions")
        << u"csv"_s << u"de_DE.UTF-8"_s
        << QStringList{u",Monthly,6 % with a fee,Biweekly,Best"_s,
                       u"Total interest,255088.91,231676.32,196339.36,Biweekly"_s,
                       u"End date,2055-01-15,2055-01-15,2049-02-10,Biweekly"_s,
                       u"Rate,6.5 %,6 %,6.5 %"_s};
}

void TestCompareCommandLine::formats() {
    QFETCH(QString, format);
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);

    const Run run =
        runSchedule(QStringList{u"--format"_s, format, u"--compare"_s} + m_three, locale, {});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, kSuccess);
    for (const QString& line : lines)
        QVERIFY2(run.out.contains(line), qPrintable(line + u"\n---\n"_s + run.out));
}

void TestCompareCommandLine::failingLoanKeepsItsColumn() {
    const QString broken =
        m_files.write(u"broken.mgloan"_s,
                      loanFile("Broken", "6.5", R"("rateChanges": [{"rate": 7, "from": 400}])"));
    const Run run = runSchedule({u"--compare"_s, m_three[0], broken});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, kSuccess);
    QVERIFY2(run.out.contains(u"Broken could not be worked out: "_s), qPrintable(run.out));
    QVERIFY2(run.out.contains(u"400"_s), qPrintable(run.out));
}

// One landscape page: the names, the figures and the differing terms.
void TestCompareCommandLine::pdf() {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
    environment.insert(u"LANGUAGE"_s, u"en"_s);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE),
                  QStringList{u"--format"_s, u"pdf"_s, u"--compare"_s} + m_three);
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), kSuccess);
    const QByteArray pdf = process.readAllStandardOutput();
    QCOMPARE(mgtest::pdfInfo(pdf).value(u"Pages"_s), u"1"_s);
    const QString text = mgtest::pdfText(pdf);
    for (const QString& part :
         {u"Loans Compared"_s, u"Monthly"_s, u"6 % with a fee"_s, u"Biweekly"_s, u"196,339.36 *"_s,
          u"255,088.91"_s, u"Inputs that differ"_s, u"2000 at the start"_s, u"2050"_s})
        QVERIFY2(text.contains(part), qPrintable(part + u"\n"_s + text));
}

void TestCompareCommandLine::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("file"); // which one the message names; -1 for none
    QTest::addColumn<QString>("message");

    QTest::newRow("one file") << QStringList{u"--compare"_s, u"0"_s} << -1
                              << u"--compare takes 2 to 4 loan files, not 1."_s;
    QTest::newRow("five files") << QStringList{u"--compare"_s, u"0"_s, u"1"_s,
                                               u"2"_s,         u"0"_s, u"1"_s}
                                << -1 << u"not 5"_s;
    QTest::newRow("a term besides")
        << QStringList{u"--compare"_s, u"--fee"_s, u"100"_s, u"0"_s, u"1"_s} << -1
        << u"no other term"_s;
    QTest::newRow("xlsx") << QStringList{u"--format"_s, u"xlsx"_s, u"--compare"_s, u"0"_s, u"1"_s}
                          << -1 << u"not xlsx"_s;
    QTest::newRow("a missing file")
        << QStringList{u"--compare"_s, u"0"_s, u"missing"_s} << 3 << u"cannot read it"_s;
    QTest::newRow("not a loan file")
        << QStringList{u"--compare"_s, u"damaged"_s, u"1"_s} << 4 << QString();
}

void TestCompareCommandLine::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(int, file);
    QFETCH(QString, message);

    const QStringList paths = m_three + QStringList{m_files.write(u"x"_s, {}) + u".missing"_s,
                                                    m_files.write(u"damaged.mgloan"_s, "{\"a\":")};
    for (QString& argument : arguments) {
        if (argument == u"missing")
            argument = paths[3];
        else if (argument == u"damaged")
            argument = paths[4];
        else if (argument.size() == 1 && argument[0].isDigit())
            argument = paths[argument.toInt()];
    }
    // A binary format must not go to a terminal: standard output is a pipe here.
    const Run run = runSchedule(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, kBadInput);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (file >= 0)
        QVERIFY2(run.err.contains(paths[file]), qPrintable(run.err));
}

QTEST_MAIN(TestCompareCommandLine)
#include "tst_CompareCommandLine.moc"
