// The loan model's figures against published and computed ones, each row
// naming its source: Canadian mortgage payments (Jiskha, bronsonjob.com,
// Texas Instruments, eFunda), LibreOffice Calc's PMT, FV, SUMPRODUCT and
// EFFECT, a lender's daily-interest example, the MathWorks odd-period
// example, the Federal Reserve Board's car-loan example, and accelerated
// payments run off until repaid.
#include "base/DateValue.h"
#include "engine/clsSchedule.h"
#include "planner/TermsPlanner.h"
#include "support/TermsPlanChecks.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using mg::planner::Compounding;
using mg::planner::Frequency;
using mg::planner::LoanInputs;
using mg::planner::LoanOptions;
using mg::planner::TermsPlan;
using mg::planner::TermsPlanner;
using mg::planner::TermsRow;
using mgtest::day;
using mgtest::planOf;

Q_DECLARE_METATYPE(LoanInputs)
Q_DECLARE_METATYPE(LoanOptions)

class TestTermsFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levelAgainstSources_data();
    void levelAgainstSources();
    void effectiveRate_data();
    void effectiveRate();
    void dailyInterest_data();
    void dailyInterest();
    void acceleratedRunsUntilRepaid_data();
    void acceleratedRunsUntilRepaid();
};

void TestTermsFigures::levelAgainstSources_data() {
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<LoanOptions>("options");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    const auto canadian = [](Frequency f) {
        LoanOptions o;
        o.frequency = f;
        o.compounding = Compounding::SemiAnnual;
        return o;
    };
    const double start = day(2024, 1, 15);
    // Calc: PMT((1+0.05/2)^(1/6)-1;300;100000) = -581.604985037016.
    QTest::newRow("Canada 5 % s.a. monthly, Calc PMT")
        << LoanInputs{100000.0, 300, 5.0, start} << canadian(Frequency::Monthly) << 581.604985037016
        << 1e-9;
    // Jiskha worked answer: 843.33 (Calc PMT gives -843.327228303672).
    QTest::newRow("Canada 145000 at 5 % s.a., Jiskha")
        << LoanInputs{145000.0, 300, 5.0, start} << canadian(Frequency::Monthly) << 843.33 << 0.005;
    // bronsonjob.com's Canadian calculator: 4,883.13 (Calc -4883.13186131203).
    QTest::newRow("Canada 800000 at 5.5 % s.a., bronsonjob.com")
        << LoanInputs{800000.0, 300, 5.5, start} << canadian(Frequency::Monthly) << 4883.13
        << 0.005;
    // Texas Instruments KB 22331 (P/Y 26, C/Y 2): 397.28.
    QTest::newRow("Canada 10 % s.a. biweekly, TI KB 22331")
        << LoanInputs{100000.0, 780, 10.0, start} << canadian(Frequency::Biweekly) << 397.28
        << 0.005;
    // eFunda's Canadian mortgage page: monthly 1,841.03, biweekly 848.30.
    QTest::newRow("Canada 7.5 % s.a. monthly, eFunda")
        << LoanInputs{200000.0, 180, 7.5, start} << canadian(Frequency::Monthly) << 1841.03
        << 0.005;
    QTest::newRow("Canada 7.5 % s.a. biweekly, eFunda")
        << LoanInputs{200000.0, 390, 7.5, start} << canadian(Frequency::Biweekly) << 848.30
        << 0.005;
    // Calc: PMT((1+0.05/2)^(1/13)-1;650;100000) = -268.13566147672.
    QTest::newRow("Canada 5 % s.a. biweekly, Calc PMT")
        << LoanInputs{100000.0, 650, 5.0, start} << canadian(Frequency::Biweekly) << 268.13566147672
        << 1e-9;
    // Calc: PMT(0.052/52;1560;250000) = -316.575887645385.
    LoanOptions weekly;
    weekly.frequency = Frequency::Weekly;
    QTest::newRow("weekly at 5.2 %, Calc PMT")
        << LoanInputs{250000.0, 1560, 5.2, start} << weekly << 316.575887645385 << 1e-9;
    // Calc: PMT(0.07/12;60;-20000;5000) = 326.18464477191.
    LoanOptions balloon;
    balloon.balloon = 5000.0;
    QTest::newRow("balloon of 5000, Calc PMT")
        << LoanInputs{20000.0, 60, 7.0, start} << balloon << 326.18464477191 << 1e-9;
    // Calc: PMT(0.05/4;40;-250000;50000) = 7009.28278171616.
    LoanOptions quarterlyBalloon;
    quarterlyBalloon.frequency = Frequency::Quarterly;
    quarterlyBalloon.balloon = 50000.0;
    QTest::newRow("quarterly with a balloon, Calc PMT")
        << LoanInputs{250000.0, 40, 5.0, start} << quarterlyBalloon << 7009.28278171616 << 1e-9;
    // Calc: PMT(0.06/12;240;200000) = -1432.86211695633, after 120
    // instalments of interest only.
    LoanOptions interestOnly;
    interestOnly.interestOnly = 120;
    QTest::newRow("interest-only ten years, Calc PMT")
        << LoanInputs{200000.0, 360, 6.0, start} << interestOnly << 1432.86211695633 << 1e-9;
    // Calc: PMT(0.06/12;360;100000) = -599.550525152753 over a five-year term.
    LoanOptions longer;
    longer.amortizeOver = 360;
    QTest::newRow("amortised over 30 years, Calc PMT")
        << LoanInputs{100000.0, 60, 6.0, start} << longer << 599.550525152753 << 1e-9;
    // Calc: 100000/SUMPRODUCT((1.075^INT((ROW(1:360)-1)/12))*(1.005^(-ROW(1:360))))
    // = 238.044278309578, the first year's instalment of a 7.5 % yearly step.
    LoanOptions stepped;
    stepped.step = 7.5;
    QTest::newRow("7.5 % yearly step, Calc SUMPRODUCT")
        << LoanInputs{100000.0, 360, 6.0, start} << stepped << 238.044278309578 << 1e-9;
    // MathWorks Financial Toolbox, payodd(0.11/12, 24, 4000, 0, 36) =
    // 186.7731: the first payment 36 days after the loan, 6 odd days by 30/360.
    LoanOptions odd;
    odd.firstPayment = day(2023, 5, 7);
    QTest::newRow("odd first period, MathWorks payodd")
        << LoanInputs{4000.0, 24, 11.0, day(2023, 4, 1)} << odd << 186.7731 << 5e-5;
    // Federal Reserve Board, Keys to Vehicle Leasing: 18,800 over 48 months
    // at 9 %, 467.84 a month.
    QTest::newRow("simple interest car loan, FRB")
        << LoanInputs{18800.0, 48, 9.0, start} << LoanOptions{} << 467.84 << 0.005;
}

void TestTermsFigures::levelAgainstSources() {
    QFETCH(LoanInputs, inputs);
    QFETCH(LoanOptions, options);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    const TermsPlan plan = planOf(inputs, options);
    QVERIFY2(std::fabs(plan.level - expected) < tolerance,
             qPrintable(u"level %1, expected %2"_s.arg(plan.level, 0, 'f', 9).arg(expected)));
    QCOMPARE(plan.instalment, mg::engine::roundToCents(plan.level));
    // Every such loan is repaid: the last row closes at 0 and the principal
    // repaid is what was owed, to the cents the default rounding leaves.
    QCOMPARE(plan.rows.back().closing, 0.0);
    QVERIFY2(std::fabs(plan.totals.principal - plan.owed) < 0.01 * plan.rows.size(),
             qPrintable(QString::number(plan.totals.principal, 'f', 2)));
}

void TestTermsFigures::effectiveRate_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("compounding");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    const int monthly = static_cast<int>(Frequency::Monthly);
    // Calc's EFFECT(0.05;12), EFFECT(0.05;2), EFFECT(0.0525;4), EFFECT(0.06;365).
    QTest::newRow("EFFECT(0.05;12)")
        << monthly << static_cast<int>(Compounding::Payment) << 5.0 << 5.1161897881733;
    QTest::newRow("EFFECT(0.05;2)")
        << monthly << static_cast<int>(Compounding::SemiAnnual) << 5.0 << 5.0625;
    QTest::newRow("EFFECT(0.0525;4)")
        << static_cast<int>(Frequency::Quarterly) << static_cast<int>(Compounding::Payment) << 5.25
        << 5.35426673707582;
    QTest::newRow("EFFECT(0.06;365)")
        << monthly << static_cast<int>(Compounding::Daily) << 6.0 << 6.18313106778525;
}

void TestTermsFigures::effectiveRate() {
    QFETCH(int, frequency);
    QFETCH(int, compounding);
    QFETCH(double, rate);
    QFETCH(double, expected);
    const mg::planner::InterestRates rates(rate, {}, static_cast<Frequency>(frequency),
                                           static_cast<Compounding>(compounding));
    QVERIFY2(std::fabs(rates.effectiveAnnual(rate) - expected) < 1e-12,
             qPrintable(QString::number(rates.effectiveAnnual(rate), 'g', 17)));
}

// Southeast Toyota Finance, "Simple Interest Explanation": 20,000 at 5 %,
// 377 a month, per diem balance x rate / 365; paid after 30, 25 or 35 days
// the interest is 82.19, 68.49 or 95.89 (the page shows 95.90, its per diem
// rounded to 2.74 first) and the principal the rest of the 377.
void TestTermsFigures::dailyInterest_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("interest");
    QTest::addColumn<double>("principal");
    QTest::newRow("on time, 30 days") << 30 << 82.19 << 294.81;
    QTest::newRow("early, 25 days") << 25 << 68.49 << 308.51;
    QTest::newRow("late, 35 days") << 35 << 95.89 << 281.11;
}

void TestTermsFigures::dailyInterest() {
    QFETCH(int, days);
    QFETCH(double, interest);
    QFETCH(double, principal);

    LoanOptions o;
    o.dailyInterest = true;
    o.dayCount = mg::planner::DayCountBasis::Actual365;
    o.payment = 377.0;
    const double start = day(2023, 3, 1);
    o.firstPayment = start + days;
    const TermsPlan plan = planOf({20000.0, std::nullopt, 5.0, start}, o);
    QCOMPARE(plan.rows.front().interest, interest);
    QCOMPARE(plan.rows.front().principal, principal);
    // Each later month's interest counts its own days.
    const TermsRow& second = plan.rows[1];
    const double days2 = second.date - plan.rows.front().date;
    QCOMPARE(second.interest, mg::engine::roundToCents(second.opening * 0.05 * days2 / 365.0));
    QCOMPARE(plan.rows.back().closing, 0.0);
    QVERIFY(plan.rows.back().payment <= 377.0);
}

// Accelerated payments run until the loan is repaid. Computed by the notes'
// independent run-off (100000 at 5 % s.a. over 25 years: 290.80 biweekly,
// 559 payments; 145.40 weekly, 1116) and eFunda's published payoff of
// 200000 at 7.5 % s.a. with 920.51 every two weeks: 339 payments (13 years),
// 311,242.27 in all.
void TestTermsFigures::acceleratedRunsUntilRepaid_data() {
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<LoanOptions>("options");
    QTest::addColumn<double>("instalment");
    QTest::addColumn<int>("payments");
    QTest::addColumn<double>("total");

    LoanOptions biweekly;
    biweekly.frequency = Frequency::Biweekly;
    biweekly.compounding = Compounding::SemiAnnual;
    biweekly.accelerated = true;
    LoanOptions weekly = biweekly;
    weekly.frequency = Frequency::Weekly;
    const double start = day(2024, 1, 15);
    QTest::newRow("accelerated biweekly")
        << LoanInputs{100000.0, 300, 5.0, start} << biweekly << 290.80 << 559 << -1.0;
    QTest::newRow("accelerated weekly")
        << LoanInputs{100000.0, 300, 5.0, start} << weekly << 145.40 << 1116 << -1.0;
    LoanOptions efunda;
    efunda.frequency = Frequency::Biweekly;
    efunda.compounding = Compounding::SemiAnnual;
    efunda.payment = 920.51;
    QTest::newRow("eFunda 920.51 every two weeks")
        << LoanInputs{200000.0, std::nullopt, 7.5, start} << efunda << 920.51 << 339 << 311242.27;
}

void TestTermsFigures::acceleratedRunsUntilRepaid() {
    QFETCH(LoanInputs, inputs);
    QFETCH(LoanOptions, options);
    QFETCH(double, instalment);
    QFETCH(int, payments);
    QFETCH(double, total);

    const TermsPlan plan = planOf(inputs, options);
    QCOMPARE(plan.instalment, instalment);
    QCOMPARE(static_cast<int>(plan.rows.size()), payments);
    QCOMPARE(plan.rows.back().closing, 0.0);
    QCOMPARE(plan.totals.principal, inputs.principal);
    if (total > 0.0)
        QVERIFY2(std::fabs(plan.totals.paid - total) <= 1.0,
                 qPrintable(QString::number(plan.totals.paid, 'f', 2)));
}

QTEST_GUILESS_MAIN(TestTermsFigures)
#include "tst_TermsFigures.moc"
