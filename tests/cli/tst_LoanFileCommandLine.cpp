// marrowgate-schedule --loan FILE: a loan file gives exactly the output of
// the same loan given as arguments, in every text format and under other
// conventions; a file that cannot be read, is damaged, newer or holds an
// unknown key is bad input naming the file and the problem; --loan with other
// inputs is a usage error; and the examples shipped read and compute.
#include "ScheduleRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// A loan file of version 1 with the members given after the loan's.
QByteArray loanFile(const QByteArray& loan, const QByteArray& rest = {}) {
    return R"({"format": "marrowgate-loan", "version": 1, "loan": )" + loan +
           (rest.isEmpty() ? QByteArray() : ", " + rest) + '}';
}

const QByteArray kLoan =
    R"({"principal": 200000, "term": 180, "rate": 7.5, "start": "2024-01-31"})";

class LoanFiles {
public:
    QString write(const QByteArray& text) {
        const QString path = m_dir.filePath(u"loan%1.mgloan"_s.arg(++m_count));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace

class TestLoanFileCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsArguments_data();
    void sameAsArguments();
    void refused_data();
    void refused();
    void examples_data();
    void examples();

private:
    LoanFiles m_files;
};

void TestLoanFileCommandLine::sameAsArguments_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");

    struct Loan {
        const char* name;
        QByteArray file;
        QStringList arguments;
    };
    const QStringList plain{u"200000"_s, u"180"_s, u"7.5"_s, u"2024-01-31"_s};
    const QList<Loan> loans{
        {"plain", loanFile(kLoan), plain},
        {"plan, keep term", loanFile(kLoan, R"("extras": [{"amount": 500, "first": 12, "last": 12},
                                       {"amount": 100.25, "first": 1, "last": 60}],
                            "keep": "term")"),
         QStringList{u"--extra"_s, u"500@12"_s, u"--extra"_s, u"100.25@1-60"_s, u"--keep"_s,
                     u"term"_s} +
             plain},
        {"keep term without extras", loanFile(kLoan, R"("keep": "term")"),
         QStringList{u"--keep"_s, u"term"_s} + plain},
        {"solve for months",
         loanFile(kLoan, R"("solve": {"for": "months", "instalment": 1854.02})"),
         {u"--emi"_s, u"1854.02"_s, u"200000"_s, u"?"_s, u"7.5"_s, u"2024-01-31"_s}},
        {"solve for the rate",
         loanFile(kLoan, R"("solve": {"for": "rate", "instalment": 1854.02})"),
         {u"--emi"_s, u"1854.02"_s, u"200000"_s, u"180"_s, u"?"_s, u"2024-01-31"_s}},
        {"every kind of term",
         loanFile(kLoan, R"("terms": {"frequency": "biweekly", "compounding": "semiannual",
                     "firstPayment": "2024-02-20", "dayCount": "actual/365",
                     "rateChanges": [{"rate": 8.25, "from": 100}, {"rate": 6.875, "from": 61}],
                     "interestOnly": 6, "balloon": 20000, "roundUp": 0.5, "adjustLast": true,
                     "fees": [{"amount": 1500, "at": null}, {"amount": 25, "at": 12}],
                     "financedFee": 750.5,
                     "charges": [{"amount": 12.5, "first": 1, "last": 180, "every": 1},
                                 {"amount": 100, "first": 26, "last": 180, "every": 26}]},
                     "extras": [{"amount": 1000, "first": 30, "last": 30}])"),
         QStringList{u"--frequency"_s,
                     u"biweekly"_s,
                     u"--compounding"_s,
                     u"semiannual"_s,
                     u"--first-payment"_s,
                     u"2024-02-20"_s,
                     u"--day-count"_s,
                     u"actual/365"_s,
                     u"--rate-change"_s,
                     u"8.25@100"_s,
                     u"--rate-change"_s,
                     u"6.875@61"_s,
                     u"--interest-only"_s,
                     u"6"_s,
                     u"--balloon"_s,
                     u"20000"_s,
                     u"--round-up"_s,
                     u"0.5"_s,
                     u"--adjust-last"_s,
                     u"--fee"_s,
                     u"1500"_s,
                     u"--fee"_s,
                     u"25@12"_s,
                     u"--financed-fee"_s,
                     u"750.5"_s,
                     u"--charge"_s,
                     u"12.5@1-180/1"_s,
                     u"--charge"_s,
                     u"100@26-180/26"_s,
                     u"--extra"_s,
                     u"1000@30"_s} +
             plain},
        {"open term with a fixed payment",
         loanFile(R"({"principal": 28500, "term": null, "rate": 6.9, "start": "2024-03-05"})",
                  R"("terms": {"payment": 600, "dailyInterest": true, "accelerated": false})"),
         {u"--payment"_s, u"600"_s, u"--daily-interest"_s, u"28500"_s, u"?"_s, u"6.9"_s,
          u"2024-03-05"_s}},
        {"linear amount",
         loanFile(kLoan, R"("terms": {"repayment": "linear", "linearAmount": 1250})"),
         QStringList{u"--repayment"_s, u"linear:1250"_s} + plain},
        {"falling instalments",
         loanFile(kLoan, R"("terms": {"step": -2.5}, "extras": [{"amount": 0.5, "first": 7,
                                                                   "last": 7}])"),
         QStringList{u"--step"_s, u"-2.5"_s, u"--extra"_s, u"0.5@7"_s} + plain},
    };
    for (const Loan& loan : loans)
        for (const QString& format : {u"text"_s, u"csv"_s, u"json"_s}) {
            QTest::addRow("%s, %s", loan.name, qPrintable(format))
                << loan.file << QStringList{u"--format"_s, format} + loan.arguments
                << u"en_US.UTF-8"_s;
        }
    // Under German conventions the file's numbers are the same numbers.
    QTest::newRow("plan, German text")
        << loans[1].file
        << QStringList{u"--extra"_s, u"500@12"_s, u"--extra"_s, u"100,25@1-60"_s, u"--keep"_s,
                       u"term"_s,    u"200000"_s, u"180"_s,     u"7,5"_s,         u"2024-01-31"_s}
        << u"de_DE.UTF-8"_s;
    QTest::newRow("cost, German csv")
        << loans[0].file << QStringList{u"--format"_s, u"csv"_s, u"--cost"_s,    u"200000"_s,
                                        u"180"_s,      u"7,5"_s, u"2024-01-31"_s}
        << u"de_DE.UTF-8"_s;
}

void TestLoanFileCommandLine::sameAsArguments() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    const Run given = runSchedule(arguments, locale);
    MG_VERIFY_RUN(given);
    QVERIFY2(given.exitCode == kSuccess, qPrintable(given.err));

    // The same options but the loan's: --format and --cost, then the file.
    QStringList withFile;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--format")
            withFile << arguments[i] << arguments[i + 1];
        else if (arguments[i] == u"--cost")
            withFile << arguments[i];
    }
    withFile << u"--loan"_s << m_files.write(file);
    const Run read = runSchedule(withFile, locale);
    MG_VERIFY_RUN(read);
    QCOMPARE(read.err, given.err);
    QCOMPARE(read.exitCode, given.exitCode);
    QCOMPARE(read.out, given.out);
}

void TestLoanFileCommandLine::refused_data() {
    QTest::addColumn<QByteArray>("file"); // none: no file at all
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("message"); // %1: the file's path

    QTest::newRow("no such file") << QByteArray() << QStringList{}
                                  << u"%1: cannot read it (No such file or directory)."_s;
    QTest::newRow("not JSON") << QByteArray("300000 360 6.5") << QStringList{}
                              << u"%1: It is not a loan file: it is not JSON (illegal value at "
                                 "byte 1)."_s;
    QTest::newRow("newer") << QByteArray(R"({"format": "marrowgate-loan", "version": 3})")
                           << QStringList{}
                           << u"%1: It was made by a newer Marrowgate: it is a loan file of "
                              "version 3, and this Marrowgate reads version 1. Open it with a "
                              "newer Marrowgate."_s;
    QTest::newRow("unknown key") << loanFile(kLoan, R"("terms": {"insurance": 5})") << QStringList{}
                                 << u"%1: terms.insurance is not a key of a loan file of "
                                    "version 1."_s;
    QTest::newRow("damaged value")
        << loanFile(kLoan, R"("terms": {"rateChanges": [{"rate": 7, "from": 61},
                                                         {"rate": "8", "from": 73}]})")
        << QStringList{} << u"%1: terms.rateChanges[1].rate must be a number, not text."_s;
    QTest::newRow("solve without its instalment")
        << loanFile(kLoan, R"("solve": {"for": "months"})") << QStringList{}
        << u"%1: solve.for needs solve.instalment, the instalment to solve from."_s;
    QTest::newRow("open term without a payment")
        << loanFile(R"({"principal": 1000, "term": null, "rate": 5, "start": "2024-01-31"})")
        << QStringList{}
        << u"%1: loan.term is null, a loan that runs until it is repaid: that needs "
           "terms.payment or terms.linearAmount, and no solve."_s;
    // Whether the terms fit the loan is checked as for the arguments.
    QTest::newRow("rate change beyond the term")
        << loanFile(kLoan, R"("terms": {"rateChanges": [{"rate": 7, "from": 400}]})")
        << QStringList{}
        << u"--rate-change: instalment 400 is beyond the term: the loan has only 180 "
           "instalments."_s;
    const QString usage = u"--loan takes no PRINCIPAL, TERM, RATE or START and no other term: "
                          "only --format and --cost.\nTry "
                          "'marrowgate-schedule --help' for more information."_s;
    QTest::newRow("with positional inputs")
        << loanFile(kLoan) << QStringList{u"200000"_s, u"180"_s, u"7.5"_s, u"2024-01-31"_s}
        << usage;
    QTest::newRow("with an extra")
        << loanFile(kLoan) << QStringList{u"--extra"_s, u"5@1"_s} << usage;
    QTest::newRow("with a term") << loanFile(kLoan) << QStringList{u"--frequency"_s, u"weekly"_s}
                                 << usage;
}

void TestLoanFileCommandLine::refused() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, more);
    QFETCH(QString, message);
    const QString path =
        file.isNull() ? QDir::temp().filePath(u"no-such-loan.mgloan"_s) : m_files.write(file);
    QStringList arguments{u"--loan"_s, path};
    verifyRefused(arguments + more, message.contains(u"%1") ? message.arg(path) : message,
                  kBadInput);
}

void TestLoanFileCommandLine::examples_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("instalment"); // one whose rate is checked
    QTest::addColumn<double>("rate");
    QTest::newRow("fixed 30-year, at 360") << u"fixed-30-year.mgloan"_s << 360 << 6.5;
    QTest::newRow("5/1 adjustable, at 60") << u"adjustable-5-1.mgloan"_s << 60 << 5.75;
    QTest::newRow("5/1 adjustable, at 61") << u"adjustable-5-1.mgloan"_s << 61 << 6.75;
    QTest::newRow("5/1 adjustable, at 360") << u"adjustable-5-1.mgloan"_s << 360 << 6.75;
}

void TestLoanFileCommandLine::examples() {
    QFETCH(QString, name);
    QFETCH(int, instalment);
    QFETCH(double, rate);
    const QString path = QString::fromUtf8(MG_EXAMPLES_DIR) + u'/' + name;
    for (const QString& format : {u"text"_s, u"csv"_s}) {
        const Run run = runSchedule({u"--format"_s, format, u"--loan"_s, path});
        MG_VERIFY_RUN(run);
        QVERIFY2(run.exitCode == kSuccess, qPrintable(run.err));
        QVERIFY(run.out.contains(u"APR"_s));
    }
    const Run run = runSchedule({u"--format"_s, u"json"_s, u"--loan"_s, path});
    MG_VERIFY_RUN(run);
    QVERIFY2(run.exitCode == kSuccess, qPrintable(run.err));
    const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray rows = report.value(u"rows"_s).toArray();
    QCOMPARE(rows.size(), 360 + 1); // and the totals row
    QCOMPARE(rows[instalment - 1].toObject().value(u"rate"_s).toDouble(), rate);
    QCOMPARE(rows[359].toObject().value(u"closingBalance"_s).toDouble(), 0.0);
    // The fee is not lent: the amount financed is less, the APR above the
    // note rate.
    if (name.startsWith(u"fixed")) {
        const QJsonObject cost = report.value(u"cost"_s).toObject();
        QCOMPARE(cost.value(u"amountFinanced"_s).toDouble(), 297000.0);
        QVERIFY(cost.value(u"apr"_s).toDouble() > 6.55);
    }
}

QTEST_GUILESS_MAIN(TestLoanFileCommandLine)
#include "tst_LoanFileCommandLine.moc"
