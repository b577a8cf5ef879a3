// One schedule row: amounts kept at full precision, read back in cents (half
// to even), and the principal derived from the instalment and the interest.
#include "engine/clsSchedule.h"
#include "support/EngineTestSupport.h"

#include <QTest>
#include <limits>

using mg::engine::clsSchedule;

namespace {

// The five money properties, each with its writer, its rounded reader and its
// stored value.
struct MoneyProperty {
    const char* name;
    void (clsSchedule::*set)(double);
    double (clsSchedule::*read)() const;
    double clsSchedule::Stored::*stored;
};

const MoneyProperty kMoney[] = {
    {"OpeningBalance", &clsSchedule::setOpeningBalance, &clsSchedule::OpeningBalance,
     &clsSchedule::Stored::openingBalance},
    {"PrincipleAmount", &clsSchedule::setPrincipleAmount, &clsSchedule::PrincipleAmount,
     &clsSchedule::Stored::principleAmount},
    {"InterestAmount", &clsSchedule::setInterestAmount, &clsSchedule::InterestAmount,
     &clsSchedule::Stored::interestAmount},
    {"EMIAmount", &clsSchedule::setEMIAmount, &clsSchedule::EMIAmount,
     &clsSchedule::Stored::emiAmount},
    {"ClosingBalance", &clsSchedule::setClosingBalance, &clsSchedule::ClosingBalance,
     &clsSchedule::Stored::closingBalance},
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestClsSchedule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newRowReadsZero();
    void writesKeepNumberAndDate_data();
    void writesKeepNumberAndDate();
    void roundedReads_data();
    void roundedReads();
    void calculatePrincipleAmount_data();
    void calculatePrincipleAmount();
    void calculatePrincipleAmountFails_data();
    void calculatePrincipleAmountFails();
};

void TestClsSchedule::newRowReadsZero() {
    const clsSchedule row;
    QCOMPARE(row.Number(), qint16(0));
    MG_COMPARE_EXACT(row.InstallmentDate(), 0.0); // 30 December 1899
    for (const MoneyProperty& p : kMoney) {
        QVERIFY2((row.*p.read)() == 0.0, p.name);
        QVERIFY2(row.stored().*p.stored == 0.0, p.name);
    }
}

void TestClsSchedule::writesKeepNumberAndDate_data() {
    QTest::addColumn<qint16>("number");
    QTest::addColumn<double>("date");

    QTest::newRow("first instalment, 29 Feb 2024") << qint16(1) << 45351.0;
    QTest::newRow("time of day kept, 15 Mar 2025 13:30") << qint16(12) << 45731.5625;
    QTest::newRow("before 1900, 15 Jul 1850 06:00") << qint16(32767) << -18065.25;
    QTest::newRow("no validation of the number") << qint16(-32768) << 0.0;
}

void TestClsSchedule::writesKeepNumberAndDate() {
    QFETCH(qint16, number);
    QFETCH(double, date);

    clsSchedule row;
    row.setNumber(number);
    row.setInstallmentDate(date);
    QCOMPARE(row.Number(), number);
    MG_COMPARE_EXACT(row.InstallmentDate(), date);
}

void TestClsSchedule::roundedReads_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("exact half down to even") << 0.125 << 0.12;
    QTest::newRow("exact half up to even") << 0.375 << 0.38;
    QTest::newRow("negative exact half") << -0.125 << -0.12;
    QTest::newRow("negative half up in magnitude") << -0.375 << -0.38;
    QTest::newRow("exact half 62.5 cents") << 0.625 << 0.62;
    QTest::newRow("exact half 87.5 cents") << 0.875 << 0.88;
    QTest::newRow("large exact half") << 1024.125 << 1024.12;
    QTest::newRow("below half") << 92115.1234 << 92115.12;
    QTest::newRow("above half") << 92115.1267 << 92115.13;
    QTest::newRow("unrounded EMI") << 8884.878867834168 << 8884.88;
    // 1.005 is stored slightly below the half and stays below it once scaled
    // (in double or wider precision alike), so it goes down.
    QTest::newRow("1.005 stored below the half") << 1.005 << 1.0;
    QTest::newRow("already in cents") << 1572.01 << 1572.01;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("tiny") << 1e-300 << 0.0;
    QTest::newRow("infinity reads without failing") << kInf << kInf;
    QTest::newRow("NaN reads without failing") << kNaN << kNaN;
}

void TestClsSchedule::roundedReads() {
    QFETCH(double, value);
    QFETCH(double, expected);

    for (const MoneyProperty& p : kMoney) {
        clsSchedule row;
        (row.*p.set)(value);
        const double read = (row.*p.read)();
        QVERIFY2(mg::test::sameDouble(read, expected),
                 qPrintable(QStringLiteral("%1 reads %2, expected %3")
                                .arg(QLatin1String(p.name), mg::test::repr(read),
                                     mg::test::repr(expected))));
        // Reading never changes what is stored, and other fields stay zero.
        QVERIFY2(mg::test::sameDouble(row.stored().*p.stored, value), p.name);
        for (const MoneyProperty& other : kMoney)
            if (&other != &p)
                QVERIFY2(row.stored().*other.stored == 0.0, other.name);
    }
}

void TestClsSchedule::calculatePrincipleAmount_data() {
    QTest::addColumn<double>("emi");
    QTest::addColumn<double>("interest");
    QTest::addColumn<double>("storedPrincipal");
    QTest::addColumn<double>("readPrincipal");
    QTest::addColumn<double>("readEmi");

    QTest::newRow("worked example, first row")
        << 8884.878867834168 << 1000.0 << 7884.878867834168 << 7884.88 << 8884.88;
    QTest::newRow("unrounded interest")
        << 8884.878867834168 << 921.1512 << 7963.727667834168 << 7963.73 << 8884.88;
    QTest::newRow("new row stays zero") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("interest above the instalment") << 100.0 << 150.25 << -50.25 << -50.25 << 100.0;
    QTest::newRow("negative instalment")
        << -7884.878867834161 << -1000.0 << -6884.878867834161 << -6884.88 << -7884.88;
}

void TestClsSchedule::calculatePrincipleAmount() {
    QFETCH(double, emi);
    QFETCH(double, interest);
    QFETCH(double, storedPrincipal);
    QFETCH(double, readPrincipal);
    QFETCH(double, readEmi);

    clsSchedule row;
    row.setEMIAmount(emi);
    row.setInterestAmount(interest);
    row.calculatePrincipleAmount();
    MG_COMPARE_EXACT(row.stored().principleAmount, storedPrincipal);
    MG_COMPARE_EXACT(row.PrincipleAmount(), readPrincipal);
    MG_COMPARE_EXACT(row.EMIAmount(), readEmi);
    MG_COMPARE_EXACT(row.stored().emiAmount, emi);
    MG_COMPARE_EXACT(row.stored().interestAmount, interest);
}

void TestClsSchedule::calculatePrincipleAmountFails_data() {
    QTest::addColumn<double>("emi");
    QTest::addColumn<double>("interest");

    constexpr double max = std::numeric_limits<double>::max();
    QTest::newRow("infinite instalment") << kInf << 0.0;
    QTest::newRow("infinite interest") << 0.0 << kInf;
    QTest::newRow("infinity minus infinity") << kInf << kInf;
    QTest::newRow("NaN instalment") << kNaN << 1000.0;
    QTest::newRow("NaN interest") << 8884.88 << kNaN;
    QTest::newRow("overflow") << max << -max;
}

void TestClsSchedule::calculatePrincipleAmountFails() {
    QFETCH(double, emi);
    QFETCH(double, interest);

    clsSchedule row;
    row.setEMIAmount(emi);
    row.setInterestAmount(interest);
    QVERIFY(mg::test::failureOf([&] { row.calculatePrincipleAmount(); }).has_value());
}

QTEST_GUILESS_MAIN(TestClsSchedule)
#include "tst_clsSchedule.moc"
