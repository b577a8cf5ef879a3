// The loan record: monthly rate, EMI, end date, the repayment schedule it
// builds, and what a failing calculation leaves behind. Expected figures come
// from data/amortization_reference.py, which computes them independently.
#include "engine/clsLoanDetails.h"
#include "support/EngineTestSupport.h"
#include "support/Loan.h"

#include <QTest>
#include <limits>

using mg::engine::clsLoanDetails;
using mg::engine::ScheduleCollectionRef;

namespace {

// Date serials used below (days since 30 December 1899).
constexpr double k31Jan2024 = 45322.0;
constexpr double k29Feb2024 = 45351.0;
constexpr double k31Mar2024 = 45382.0;
constexpr double k31Jan2025 = 45688.0;
constexpr double k10May2020 = 43961.0;
constexpr double k10May2022 = 44691.0;
constexpr double k1Jan2000 = 36526.0;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

using mgtest::setLoan;

// An earlier, successful calculation whose results a failure must not disturb:
// 50000 over 24 months at 9 % from 10 May 2020.
constexpr double kEarlierEmi = 2284.237113958638;
constexpr int kEarlierRows = 25;

void calculateEarlier(clsLoanDetails& loan) {
    setLoan(loan, 50000.0, 24, 9.0, k10May2020);
    loan.CalculateEMI();
}

// Every row of the worked example: 100000 over 12 months at 12 % from
// 31 January 2024. Read values in cents, then the stored values.
struct WorkedRow {
    const char* name;
    qint16 number;
    double date, opening, emi, interest, principal, closing;
    double storedOpening, storedInterest, storedPrincipal, storedClosing;
};

const WorkedRow kWorkedExample[] = {
    {"1", 1, 45351, 100000.00, 8884.88, 1000.00, 7884.88, 92115.12, //
     100000.0, 1000.0, 7884.878867834168, 92115.12},
    {"2", 2, 45382, 92115.12, 8884.88, 921.15, 7963.73, 84151.39, //
     92115.12, 921.1512, 7963.727667834168, 84151.39},
    {"3", 3, 45412, 84151.39, 8884.88, 841.51, 8043.36, 76108.03, //
     84151.39, 841.5139, 8043.364967834168, 76108.03},
    {"4", 4, 45443, 76108.03, 8884.88, 761.08, 8123.80, 67984.23, //
     76108.03, 761.0803, 8123.798567834168, 67984.23},
    {"5", 5, 45473, 67984.23, 8884.88, 679.84, 8205.04, 59779.19, //
     67984.23, 679.8423, 8205.036567834168, 59779.189999999995},
    {"6", 6, 45504, 59779.19, 8884.88, 597.79, 8287.09, 51492.10, //
     59779.189999999995, 597.7918999999999, 8287.086967834168, 51492.09999999999},
    {"7", 7, 45535, 51492.10, 8884.88, 514.92, 8369.96, 43122.14, //
     51492.09999999999, 514.9209999999999, 8369.957867834168, 43122.13999999999},
    {"8", 8, 45565, 43122.14, 8884.88, 431.22, 8453.66, 34668.48, //
     43122.13999999999, 431.2213999999999, 8453.657467834168, 34668.479999999996},
    {"9", 9, 45596, 34668.48, 8884.88, 346.68, 8538.19, 26130.29, //
     34668.479999999996, 346.68479999999994, 8538.194067834169, 26130.289999999994},
    {"10", 10, 45626, 26130.29, 8884.88, 261.30, 8623.58, 17506.71, //
     26130.289999999994, 261.30289999999997, 8623.575967834167, 17506.709999999992},
    {"11", 11, 45657, 17506.71, 8884.88, 175.07, 8709.81, 8796.90, //
     17506.709999999992, 175.06709999999993, 8709.811767834168, 8796.899999999992},
    {"12", 12, 45688, 8796.90, 8884.88, 87.97, 8796.91, 0.00, //
     8796.899999999992, 87.96899999999992, 8796.909867834169, 0.0},
    {"totals", 0, 0, 0.00, 0.00, 6618.53, 100000.01, 106618.54, //
     0.0, 6618.530000000001, 100000.01, 106618.54},
};

} // namespace

class TestClsLoanDetails : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newObjectHoldsZero();
    void monthlyRate_data();
    void monthlyRate();
    void emi_data();
    void emi();
    void endDate_data();
    void endDate();
    void workedExample_data();
    void workedExample();
    void scheduleEnds_data();
    void scheduleEnds();
    void negativeTenure_data();
    void negativeTenure();
    void largestTenure();
    void secondCalculationReplacesFirst();
    void failureKeepsResults_data();
    void failureKeepsResults();
    void failureInsideSchedule_data();
    void failureInsideSchedule();
};

void TestClsLoanDetails::newObjectHoldsZero() {
    const clsLoanDetails loan;
    MG_COMPARE_EXACT(loan.PrincipleAmount(), 0.0);
    QCOMPARE(loan.Tenure(), qint16(0));
    MG_COMPARE_EXACT(loan.InterestRate(), 0.0);
    MG_COMPARE_EXACT(loan.EMIAmount(), 0.0);
    MG_COMPARE_EXACT(loan.StartDate(), 0.0);
    MG_COMPARE_EXACT(loan.EndDate(), 0.0);
    QVERIFY(!loan.ScheduleCollections());
    QVERIFY(!loan.getScheduleData());
}

// The rate is private: with a principal of 1 the first row's stored interest
// is the rate itself.
void TestClsLoanDetails::monthlyRate_data() {
    QTest::addColumn<double>("annualRate");
    QTest::addColumn<double>("expected");

    QTest::newRow("12 %") << 12.0 << 0.01;
    // Two divisions: one ulp below the 0.00625 that a division by 1200 gives.
    QTest::newRow("7.5 %") << 7.5 << 0.0062499999999999995;
    QTest::newRow("0.99 %") << 0.99 << 0.0008249999999999999;
    QTest::newRow("6.5 %") << 6.5 << 0.005416666666666667;
    QTest::newRow("negative rate") << -12.0 << -0.01;
}

void TestClsLoanDetails::monthlyRate() {
    QFETCH(double, annualRate);
    QFETCH(double, expected);

    clsLoanDetails loan;
    setLoan(loan, 1.0, 12, annualRate, k31Jan2024);
    loan.CalculateEMI();
    MG_COMPARE_EXACT(loan.getScheduleData()->Item(1)->stored().interestAmount, expected);
}

void TestClsLoanDetails::emi_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    QTest::newRow("100000, 12 months, 12 %") << 100000.0 << qint16(12) << 12.0 << 8884.878867834168;
    QTest::newRow("250000, 360 months, 6.5 %")
        << 250000.0 << qint16(360) << 6.5 << 1580.1700587324133;
    QTest::newRow("100000, 360 months, 4 %") << 100000.0 << qint16(360) << 4.0 << 477.4152954654539;
    QTest::newRow("25000, 60 months, 5.5 %") << 25000.0 << qint16(60) << 5.5 << 477.5290542945515;
    QTest::newRow("one month") << 1000.0 << qint16(1) << 12.0 << 1009.9999999999991;
    QTest::newRow("rate of 7.5 %, one month") << 1.0 << qint16(1) << 7.5 << 1.0062499999999857;
    QTest::newRow("nothing borrowed") << 0.0 << qint16(12) << 12.0 << 0.0;
    QTest::newRow("negative tenure") << 100000.0 << qint16(-12) << 12.0 << -7884.878867834161;
}

void TestClsLoanDetails::emi() {
    QFETCH(double, principal);
    QFETCH(qint16, tenure);
    QFETCH(double, rate);
    QFETCH(double, expected);

    clsLoanDetails loan;
    setLoan(loan, principal, tenure, rate, k31Jan2024);
    loan.CalculateEMI();
    MG_COMPARE_EXACT(loan.EMIAmount(), expected);
    // The inputs are read, never rewritten.
    MG_COMPARE_EXACT(loan.PrincipleAmount(), principal);
    QCOMPARE(loan.Tenure(), tenure);
    MG_COMPARE_EXACT(loan.InterestRate(), rate);
    MG_COMPARE_EXACT(loan.StartDate(), k31Jan2024);
}

void TestClsLoanDetails::endDate_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("expected");

    QTest::newRow("31 Jan 2024 + 1 = 29 Feb 2024 (leap)") << k31Jan2024 << qint16(1) << k29Feb2024;
    QTest::newRow("31 Jan 2024 + 12 = 31 Jan 2025") << k31Jan2024 << qint16(12) << k31Jan2025;
    QTest::newRow("31 Jan 2023 + 1 = 28 Feb 2023") << 44957.0 << qint16(1) << 44985.0;
    QTest::newRow("30 Nov 2024 + 3 = 28 Feb 2025") << 45626.0 << qint16(3) << 45716.0;
    QTest::newRow("29 Feb 2000 + 360 = 28 Feb 2030") << 36585.0 << qint16(360) << 47542.0;
    QTest::newRow("time of day kept, 15 Mar 2024 13:30 + 12")
        << 45366.5625 << qint16(12) << 45731.5625;
    QTest::newRow("before 1900 with a time, 15 Jun 1850 06:00 + 1")
        << -18095.25 << qint16(1) << -18065.25;
    QTest::newRow("31 Mar 2024 - 1 = 29 Feb 2024") << k31Mar2024 << qint16(-1) << k29Feb2024;
    QTest::newRow("31 Mar 2024 - 12 = 31 Mar 2023") << k31Mar2024 << qint16(-12) << 45016.0;
    QTest::newRow("31 Mar 2024 - 1000 = 30 Nov 1940") << k31Mar2024 << qint16(-1000) << 14945.0;
}

void TestClsLoanDetails::endDate() {
    QFETCH(double, start);
    QFETCH(qint16, tenure);
    QFETCH(double, expected);

    clsLoanDetails loan;
    setLoan(loan, 100000.0, tenure, 12.0, start);
    loan.CalculateEMI();
    MG_COMPARE_EXACT(loan.EndDate(), expected);
    // The last instalment falls on the end date.
    if (tenure >= 1) {
        const auto& rows = *loan.getScheduleData();
        MG_COMPARE_EXACT(rows.Item(rows.Count() - 1)->InstallmentDate(), expected);
    }
}

void TestClsLoanDetails::workedExample_data() {
    QTest::addColumn<int>("position");
    int position = 1;
    for (const WorkedRow& row : kWorkedExample)
        QTest::newRow(row.name) << position++;
}

void TestClsLoanDetails::workedExample() {
    QFETCH(int, position);
    const WorkedRow& expected = kWorkedExample[position - 1];

    clsLoanDetails loan;
    setLoan(loan, 100000.0, 12, 12.0, k31Jan2024);
    loan.CalculateEMI();
    MG_COMPARE_EXACT(loan.EMIAmount(), 8884.878867834168);
    MG_COMPARE_EXACT(loan.EndDate(), k31Jan2025);
    const ScheduleCollectionRef rows = loan.getScheduleData();
    QVERIFY(rows);
    QCOMPARE(rows.get(), loan.ScheduleCollections().get());
    QCOMPARE(rows->Count(), 13);

    const mg::engine::clsSchedule& row = *rows->Item(position);
    QCOMPARE(row.Number(), expected.number);
    MG_COMPARE_EXACT(row.InstallmentDate(), expected.date);
    MG_COMPARE_EXACT(row.OpeningBalance(), expected.opening);
    MG_COMPARE_EXACT(row.EMIAmount(), expected.emi);
    MG_COMPARE_EXACT(row.InterestAmount(), expected.interest);
    MG_COMPARE_EXACT(row.PrincipleAmount(), expected.principal);
    MG_COMPARE_EXACT(row.ClosingBalance(), expected.closing);

    const mg::engine::clsSchedule::Stored stored = row.stored();
    MG_COMPARE_EXACT(stored.openingBalance, expected.storedOpening);
    MG_COMPARE_EXACT(stored.emiAmount, expected.number == 0 ? 0.0 : 8884.878867834168);
    MG_COMPARE_EXACT(stored.interestAmount, expected.storedInterest);
    MG_COMPARE_EXACT(stored.principleAmount, expected.storedPrincipal);
    MG_COMPARE_EXACT(stored.closingBalance, expected.storedClosing);
}

void TestClsLoanDetails::scheduleEnds_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("emi");
    QTest::addColumn<double>("lastOpening");
    QTest::addColumn<double>("lastInterest");
    QTest::addColumn<double>("lastPrincipal");
    QTest::addColumn<double>("totalPrincipal");
    QTest::addColumn<double>("totalInterest");
    QTest::addColumn<double>("totalRepaid");

    QTest::newRow("100000, 12 months, 12 %")
        << 100000.0 << qint16(12) << 12.0 << 8884.88 << 8796.90 << 87.97 << 8796.91 << 100000.01
        << 6618.53 << 106618.54;
    // The sum of the rounded principals falls short by 0.35 over 30 years;
    // the last row is not corrected for it.
    QTest::newRow("250000, 360 months, 6.5 %")
        << 250000.0 << qint16(360) << 6.5 << 1580.17 << 1572.01 << 8.52 << 1571.66 << 249999.65
        << 318861.57 << 568861.22;
    QTest::newRow("one month") << 1000.0 << qint16(1) << 12.0 << 1010.00 << 1000.00 << 10.00
                               << 1000.00 << 1000.0 << 10.0 << 1010.0;
}

void TestClsLoanDetails::scheduleEnds() {
    QFETCH(double, principal);
    QFETCH(qint16, tenure);
    QFETCH(double, rate);
    QFETCH(double, emi);
    QFETCH(double, lastOpening);
    QFETCH(double, lastInterest);
    QFETCH(double, lastPrincipal);
    QFETCH(double, totalPrincipal);
    QFETCH(double, totalInterest);
    QFETCH(double, totalRepaid);

    clsLoanDetails loan;
    setLoan(loan, principal, tenure, rate, k31Jan2024);
    loan.CalculateEMI();
    const auto& rows = *loan.getScheduleData();
    QCOMPARE(rows.Count(), tenure + 1);

    const mg::engine::clsSchedule& last = *rows.Item(tenure);
    QCOMPARE(last.Number(), tenure);
    MG_COMPARE_EXACT(last.EMIAmount(), emi);
    MG_COMPARE_EXACT(last.OpeningBalance(), lastOpening);
    MG_COMPARE_EXACT(last.InterestAmount(), lastInterest);
    MG_COMPARE_EXACT(last.PrincipleAmount(), lastPrincipal);
    MG_COMPARE_EXACT(last.ClosingBalance(), 0.0);
    MG_COMPARE_EXACT(last.stored().closingBalance, 0.0);

    const mg::engine::clsSchedule& totals = *rows.Item(tenure + 1);
    QCOMPARE(totals.Number(), qint16(0));
    MG_COMPARE_EXACT(totals.InstallmentDate(), 0.0);
    MG_COMPARE_EXACT(totals.OpeningBalance(), 0.0);
    MG_COMPARE_EXACT(totals.EMIAmount(), 0.0);
    MG_COMPARE_EXACT(totals.PrincipleAmount(), totalPrincipal);
    MG_COMPARE_EXACT(totals.InterestAmount(), totalInterest);
    MG_COMPARE_EXACT(totals.ClosingBalance(), totalRepaid);
}

void TestClsLoanDetails::negativeTenure_data() {
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("emi");
    QTest::addColumn<double>("endDate");

    QTest::newRow("-1") << qint16(-1) << -99999.99999999991 << k29Feb2024;
    QTest::newRow("-12") << qint16(-12) << -7884.878867834161 << 45016.0;
    QTest::newRow("-1000") << qint16(-1000) << -0.047714122238683335 << 14945.0;
}

void TestClsLoanDetails::negativeTenure() {
    QFETCH(qint16, tenure);
    QFETCH(double, emi);
    QFETCH(double, endDate);

    clsLoanDetails loan;
    setLoan(loan, 100000.0, tenure, 12.0, k31Mar2024);
    loan.CalculateEMI();
    MG_COMPARE_EXACT(loan.EMIAmount(), emi);
    MG_COMPARE_EXACT(loan.EndDate(), endDate);
    QVERIFY(loan.EndDate() < loan.StartDate());

    // No instalments: only an all-zero totals row.
    const auto& rows = *loan.getScheduleData();
    QCOMPARE(rows.Count(), 1);
    const mg::engine::clsSchedule& totals = *rows.Item(1);
    QCOMPARE(totals.Number(), qint16(0));
    MG_COMPARE_EXACT(totals.InstallmentDate(), 0.0);
    const mg::engine::clsSchedule::Stored stored = totals.stored();
    for (double value : {stored.openingBalance, stored.emiAmount, stored.interestAmount,
                         stored.principleAmount, stored.closingBalance})
        MG_COMPARE_EXACT(value, 0.0);
}

// The 16-bit loop counter must reach the largest tenure without overflowing.
// At 6 % over 32767 months the instalment is all interest (500.00): the
// balance never falls until the last row forces it to zero.
void TestClsLoanDetails::largestTenure() {
    clsLoanDetails loan;
    setLoan(loan, 100000.0, 32767, 6.0, k1Jan2000);
    loan.CalculateEMI();
    MG_COMPARE_EXACT(loan.EMIAmount(), 500.0);
    MG_COMPARE_EXACT(loan.EndDate(), 1033850.0); // 1 August 4730

    const auto& rows = *loan.getScheduleData();
    QCOMPARE(rows.Count(), 32768);
    qint16 number = 0;
    double previousDate = loan.StartDate();
    for (int position = 1; position <= 32767; ++position) {
        const mg::engine::clsSchedule& row = *rows.Item(position);
        QCOMPARE(row.Number(), ++number);
        QVERIFY(row.InstallmentDate() > previousDate);
        previousDate = row.InstallmentDate();
        MG_COMPARE_EXACT(row.OpeningBalance(), 100000.0);
        MG_COMPARE_EXACT(row.InterestAmount(), 500.0);
        MG_COMPARE_EXACT(row.PrincipleAmount(), 0.0);
        MG_COMPARE_EXACT(row.ClosingBalance(), position == 32767 ? 0.0 : 100000.0);
    }
    MG_COMPARE_EXACT(previousDate, loan.EndDate());
    const mg::engine::clsSchedule& totals = *rows.Item(32768);
    MG_COMPARE_EXACT(totals.PrincipleAmount(), 0.0);
    MG_COMPARE_EXACT(totals.InterestAmount(), 16383500.0);
    MG_COMPARE_EXACT(totals.ClosingBalance(), 16383500.0);
}

void TestClsLoanDetails::secondCalculationReplacesFirst() {
    clsLoanDetails loan;
    setLoan(loan, 100000.0, 12, 12.0, k31Jan2024);
    loan.CalculateEMI();
    const ScheduleCollectionRef first = loan.getScheduleData();

    setLoan(loan, 250000.0, 360, 6.5, 45366.5625); // 15 Mar 2024 13:30
    loan.CalculateEMI();
    MG_COMPARE_EXACT(loan.EMIAmount(), 1580.1700587324133);
    MG_COMPARE_EXACT(loan.EndDate(), 56323.5625); // 15 Mar 2054 13:30
    const ScheduleCollectionRef second = loan.getScheduleData();
    QVERIFY(second != first);
    QCOMPARE(second->Count(), 361);
    MG_COMPARE_EXACT(second->Item(1)->OpeningBalance(), 250000.0);
    MG_COMPARE_EXACT(second->Item(1)->InstallmentDate(), 45397.5625);
    MG_COMPARE_EXACT(second->Item(361)->ClosingBalance(), 568861.22);

    // The first collection still holds the first schedule, row for row.
    QCOMPARE(first->Count(), 13);
    for (int position = 1; position <= 13; ++position) {
        const WorkedRow& expected = kWorkedExample[position - 1];
        const mg::engine::clsSchedule& row = *first->Item(position);
        QCOMPARE(row.Number(), expected.number);
        MG_COMPARE_EXACT(row.InstallmentDate(), expected.date);
        MG_COMPARE_EXACT(row.OpeningBalance(), expected.opening);
        MG_COMPARE_EXACT(row.PrincipleAmount(), expected.principal);
        MG_COMPARE_EXACT(row.InterestAmount(), expected.interest);
        MG_COMPARE_EXACT(row.ClosingBalance(), expected.closing);
    }
}

// Failures before the schedule is started (lines 100 to 108 of the EMI)
// leave every result as it was, on a new object as after a calculation.
void TestClsLoanDetails::failureKeepsResults_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("calculatedBefore");

    struct Case {
        const char* name;
        double principal;
        qint16 tenure;
        double rate;
    };
    const Case cases[] = {
        {"rate 0 (division by zero)", 100000.0, 12, 0.0},
        {"tenure 0 (division by zero)", 100000.0, 0, 12.0},
        {"rate NaN", 100000.0, 12, kNaN},
        {"infinite principal", kInf, 12, 12.0},
        {"power overflows", 100000.0, 200, 1.2e6},
        {"instalment overflows", kMax, 1, 1200.0},
    };
    for (const Case& c : cases) {
        for (const bool before : {false, true}) {
            QTest::addRow("%s, %s", c.name, before ? "after a calculation" : "new object")
                << c.principal << c.tenure << c.rate << before;
        }
    }
}

void TestClsLoanDetails::failureKeepsResults() {
    QFETCH(double, principal);
    QFETCH(qint16, tenure);
    QFETCH(double, rate);
    QFETCH(bool, calculatedBefore);

    clsLoanDetails loan;
    if (calculatedBefore)
        calculateEarlier(loan);
    const double emiBefore = loan.EMIAmount();
    const double endBefore = loan.EndDate();
    const ScheduleCollectionRef rowsBefore = loan.getScheduleData();

    setLoan(loan, principal, tenure, rate, k31Jan2024);
    MG_VERIFY_COMPONENT_FAILURE(mg::test::failureOf([&] { loan.CalculateEMI(); }));

    MG_COMPARE_EXACT(loan.EMIAmount(), calculatedBefore ? kEarlierEmi : 0.0);
    MG_COMPARE_EXACT(loan.EMIAmount(), emiBefore);
    MG_COMPARE_EXACT(loan.EndDate(), calculatedBefore ? k10May2022 : 0.0);
    MG_COMPARE_EXACT(loan.EndDate(), endBefore);
    QCOMPARE(loan.getScheduleData(), rowsBefore);
    if (calculatedBefore)
        QCOMPARE(rowsBefore->Count(), kEarlierRows);
}

// Failures inside the schedule keep the new EMI, the new end date once it has
// been computed, and the new collection with the rows made so far, without a
// totals row.
void TestClsLoanDetails::failureInsideSchedule_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<qint16>("tenure");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("emi");
    QTest::addColumn<double>("endDate");
    QTest::addColumn<int>("rows");

    constexpr double tinyEmi = -2.4958810884886677e-139;     // 1.01^-32768 is tiny
    QTest::newRow("loop bound overflows, end date computed") // 1 Jan 5000 - 32768 months
        << 100000.0 << qint16(-32768) << 1132254.0 << tinyEmi << 134897.0 << 0;
    QTest::newRow("end date before year 100") // 31 Jan 2024 - 32768 months
        << 100000.0 << qint16(-32768) << k31Jan2024 << tinyEmi << k10May2022 << 0;
    QTest::newRow("end date after year 9999") // 15 Jun 9999 + 12 months
        << 100000.0 << qint16(12) << 2958266.0 << 8884.878867834168 << k10May2022 << 0;
    // Every row is finite, but the total repaid exceeds the double range.
    QTest::newRow("total repaid overflows")
        << 1.7e308 << qint16(12) << k31Jan2024 << 1.5104294075318085e+307 << k31Jan2025 << 12;
}

void TestClsLoanDetails::failureInsideSchedule() {
    QFETCH(double, principal);
    QFETCH(qint16, tenure);
    QFETCH(double, start);
    QFETCH(double, emi);
    QFETCH(double, endDate);
    QFETCH(int, rows);

    clsLoanDetails loan;
    calculateEarlier(loan);
    const ScheduleCollectionRef earlier = loan.getScheduleData();

    setLoan(loan, principal, tenure, 12.0, start);
    MG_VERIFY_COMPONENT_FAILURE(mg::test::failureOf([&] { loan.CalculateEMI(); }));

    MG_COMPARE_EXACT(loan.EMIAmount(), emi);
    MG_COMPARE_EXACT(loan.EndDate(), endDate);
    const ScheduleCollectionRef current = loan.getScheduleData();
    QVERIFY(current);
    QVERIFY(current != earlier);
    QCOMPARE(current->Count(), rows);
    for (int position = 1; position <= rows; ++position)
        QCOMPARE(current->Item(position)->Number(), qint16(position));
    QCOMPARE(earlier->Count(), kEarlierRows);
}

QTEST_GUILESS_MAIN(TestClsLoanDetails)
#include "tst_clsLoanDetails.moc"
