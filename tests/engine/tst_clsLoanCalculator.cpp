// The calculator facade: the results in the form the window shows them, the
// objects it hands out, and what a caller sees after a failing calculation.
#include "base/Conversions.h"
#include "engine/clsLoanCalculator.h"
#include "support/EngineTestSupport.h"
#include "support/Loan.h"

#include <QLocale>
#include <QTest>

using mg::engine::clsLoanCalculator;
using mg::engine::clsLoanDetails;
using mg::engine::ScheduleCollectionRef;

namespace {

constexpr double k31Jan2024 = 45322.0;

void assign(clsLoanCalculator& calculator, double principal, qint16 tenure, double rate,
            double start) {
    mgtest::setLoan(calculator.getLoanDetails(), principal, tenure, rate, start);
}

} // namespace

class TestClsLoanCalculator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newCalculator();
    void emiRounding_data();
    void emiRounding();
    void calculation();
    void endDateText_data();
    void endDateText();
    void secondCalculationGivesNewSchedule();
    void failingCalculation_data();
    void failingCalculation();
};

void TestClsLoanCalculator::initTestCase() {
    // The end date texts below are those of the United States conventions.
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestClsLoanCalculator::newCalculator() {
    const clsLoanCalculator calculator;
    // One loan record for the calculator's whole life.
    QCOMPARE(&calculator.getLoanDetails(), &calculator.getLoanDetails());
    MG_COMPARE_EXACT(calculator.getEMIAmount(), 0.0);
    QCOMPARE(calculator.getEndDate(), QStringLiteral("12:00:00 AM"));
    QVERIFY(!calculator.getScheduleData());
}

void TestClsLoanCalculator::emiRounding_data() {
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("expected");

    QTest::newRow("unrounded EMI") << 8884.878867834168 << 8884.88;
    QTest::newRow("exact half down to even") << 0.125 << 0.12;
    QTest::newRow("exact half up to even") << 0.375 << 0.38;
    QTest::newRow("negative exact half") << -0.125 << -0.12;
    QTest::newRow("below half") << 92115.1234 << 92115.12;
    QTest::newRow("30-year instalment") << 1580.1700587324133 << 1580.17;
    QTest::newRow("just below a whole amount") << 1009.9999999999991 << 1010.0;
}

void TestClsLoanCalculator::emiRounding() {
    QFETCH(double, stored);
    QFETCH(double, expected);

    clsLoanCalculator calculator;
    calculator.getLoanDetails().setEMIAmount(stored);
    MG_COMPARE_EXACT(calculator.getEMIAmount(), expected);
    MG_COMPARE_EXACT(calculator.getLoanDetails().EMIAmount(), stored);
}

// The inputs assigned on the handed-out record are the ones calculated with,
// and the schedule handed out is the record's own, not a copy.
void TestClsLoanCalculator::calculation() {
    clsLoanCalculator calculator;
    assign(calculator, 100000.0, 12, 12.0, k31Jan2024);
    calculator.CalculateEMI();

    MG_COMPARE_EXACT(calculator.getEMIAmount(), 8884.88);
    MG_COMPARE_EXACT(calculator.getLoanDetails().EMIAmount(), 8884.878867834168);
    QCOMPARE(calculator.getEndDate(), QStringLiteral("1/31/2025"));

    const ScheduleCollectionRef rows = calculator.getScheduleData();
    QVERIFY(rows);
    QCOMPARE(rows, calculator.getScheduleData());
    QCOMPARE(rows, calculator.getLoanDetails().ScheduleCollections());
    QCOMPARE(rows->Count(), 13);
    MG_COMPARE_EXACT(rows->Item(1)->OpeningBalance(), 100000.0);
    MG_COMPARE_EXACT(rows->Item(13)->ClosingBalance(), 106618.54);
}

void TestClsLoanCalculator::endDateText_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<QString>("expected");

    QTest::newRow("date alone") << k31Jan2024 << qint16(12) << QStringLiteral("1/31/2025");
    QTest::newRow("leap day") << k31Jan2024 << qint16(1) << QStringLiteral("2/29/2024");
    QTest::newRow("time of day kept") // 15 Mar 2024 13:30
        << 45366.5625 << qint16(12) << QStringLiteral("3/15/2025 1:30:00 PM");
    QTest::newRow("negative tenure goes back")
        << k31Jan2024 << qint16(-12) << QStringLiteral("1/31/2023");
}

void TestClsLoanCalculator::endDateText() {
    QFETCH(double, start);
    QFETCH(qint16, tenure);
    QFETCH(QString, expected);

    clsLoanCalculator calculator;
    assign(calculator, 100000.0, tenure, 12.0, start);
    calculator.CalculateEMI();
    QCOMPARE(calculator.getEndDate(), expected);
}

void TestClsLoanCalculator::secondCalculationGivesNewSchedule() {
    clsLoanCalculator calculator;
    assign(calculator, 100000.0, 12, 12.0, k31Jan2024);
    calculator.CalculateEMI();
    const ScheduleCollectionRef first = calculator.getScheduleData();

    assign(calculator, 250000.0, 360, 6.5, k31Jan2024);
    calculator.CalculateEMI();
    const ScheduleCollectionRef second = calculator.getScheduleData();
    QVERIFY(second != first);
    QCOMPARE(second, calculator.getScheduleData());
    QCOMPARE(second->Count(), 361);
    MG_COMPARE_EXACT(calculator.getEMIAmount(), 1580.17);
    QCOMPARE(calculator.getEndDate(), QStringLiteral("1/31/2054"));

    // The first schedule is untouched.
    QCOMPARE(first->Count(), 13);
    MG_COMPARE_EXACT(first->Item(1)->OpeningBalance(), 100000.0);
    MG_COMPARE_EXACT(first->Item(12)->InstallmentDate(), 45688.0);
    MG_COMPARE_EXACT(first->Item(13)->ClosingBalance(), 106618.54);
}

void TestClsLoanCalculator::failingCalculation_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<bool>("calculatedBefore");

    QTest::newRow("rate 0, new calculator") << 0.0 << qint16(12) << false;
    QTest::newRow("tenure 0, new calculator") << 12.0 << qint16(0) << false;
    QTest::newRow("rate 0, after a calculation") << 0.0 << qint16(12) << true;
    QTest::newRow("tenure 0, after a calculation") << 12.0 << qint16(0) << true;
}

void TestClsLoanCalculator::failingCalculation() {
    QFETCH(double, rate);
    QFETCH(qint16, tenure);
    QFETCH(bool, calculatedBefore);

    clsLoanCalculator calculator;
    if (calculatedBefore) {
        assign(calculator, 100000.0, 12, 12.0, k31Jan2024);
        calculator.CalculateEMI();
    }
    const ScheduleCollectionRef before = calculator.getScheduleData();

    assign(calculator, 50000.0, tenure, rate, 43961.0);
    MG_VERIFY_COMPONENT_FAILURE(mg::test::failureOf([&] { calculator.CalculateEMI(); }));

    // The window goes on to read the results: a new calculator shows nothing,
    // an earlier one its previous results.
    if (calculatedBefore) {
        MG_COMPARE_EXACT(calculator.getEMIAmount(), 8884.88);
        QCOMPARE(calculator.getEndDate(), QStringLiteral("1/31/2025"));
        QCOMPARE(calculator.getScheduleData(), before);
        QCOMPARE(before->Count(), 13);
    } else {
        MG_COMPARE_EXACT(calculator.getEMIAmount(), 0.0);
        QCOMPARE(calculator.getEndDate(), QStringLiteral("12:00:00 AM"));
        QVERIFY(!calculator.getScheduleData());
    }
}

QTEST_GUILESS_MAIN(TestClsLoanCalculator)
#include "tst_clsLoanCalculator.moc"
