// The loan model's schedules. With default terms it is the engine's
// schedule, bit for bit, over a table of loans and a broad generated set;
// with extras and no other term it is the planner's plan. Its instalments
// against published and computed figures, each row naming its source
// (Canadian mortgage figures, LibreOffice Calc's PMT and EFFECT, a lender's
// daily-interest example, the MathWorks odd-period example); and the rules
// of each term on loans worked by hand.
#include "base/DateValue.h"
#include "engine/clsLoanCalculator.h"
#include "planner/LoanPlanner.h"
#include "planner/TermsError.h"
#include "planner/TermsPlanner.h"
#include "support/EngineTestSupport.h"

#include <QRandomGenerator>
#include <QTest>
#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;
using mg::planner::Compounding;
using mg::planner::Frequency;
using mg::planner::Keep;
using mg::planner::LoanInputs;
using mg::planner::LoanOptions;
using mg::planner::TermsError;
using mg::planner::TermsPlan;
using mg::planner::TermsPlanner;
using mg::planner::TermsRow;

namespace {

double day(int y, int m, int d) {
    return mg::date::fromCivil(y, m, d);
}

bool same(double a, double b) {
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// The engine's rows beside the model's, bit for bit; empty when they agree.
// As with the planner's plans, where the engine's rounded principals repay
// the balance before the last instalment (high rates over long terms) and
// its balance runs below zero, the model stops with what is owed.
QString differenceFromEngine(const LoanInputs& in, const TermsPlan& plan) {
    mg::engine::clsLoanCalculator calculator;
    mg::engine::clsLoanDetails& loan = calculator.getLoanDetails();
    loan.setPrincipleAmount(in.principal);
    loan.setTenure(static_cast<qint16>(*in.term));
    loan.setInterestRate(in.rate);
    loan.setStartDate(in.startDate);
    calculator.CalculateEMI();
    const mg::engine::ScheduleCollection& schedule = *calculator.getScheduleData();
    const int instalments = schedule.Count() - 1;
    const auto rows = static_cast<int>(plan.rows.size());
    if (rows > instalments || rows == 0)
        return u"%1 rows, the engine %2"_s.arg(rows).arg(instalments);
    for (int i = 1; i <= rows; ++i) {
        const mg::engine::clsSchedule& e = *schedule.Item(i);
        const TermsRow& p = plan.rows[static_cast<std::size_t>(i - 1)];
        const bool early = i == rows && rows < instalments;
        if (early && !(e.PrincipleAmount() >= e.OpeningBalance()))
            return u"the model stops at row %1 where the engine still owes"_s.arg(i);
        const double principal = early ? p.opening : e.PrincipleAmount();
        if (p.number != e.Number() || !same(p.date, e.InstallmentDate()) ||
            !same(p.opening, e.OpeningBalance()) || !same(p.interest, e.InterestAmount()) ||
            !same(p.principal, principal) || !same(p.closing, early ? 0.0 : e.ClosingBalance()) ||
            !same(p.extra, 0.0) || !same(p.charges, 0.0) ||
            !same(p.payment, mg::engine::roundToCents(principal + e.InterestAmount())) ||
            !same(p.rate, in.rate))
            return u"row %1 differs"_s.arg(i);
    }
    if (rows < instalments)
        return {};
    const mg::engine::clsSchedule& totals = *schedule.Item(schedule.Count());
    if (!same(plan.totals.principal, totals.PrincipleAmount()) ||
        !same(plan.totals.interest, totals.InterestAmount()) ||
        !same(plan.totals.paid, totals.ClosingBalance()))
        return u"the totals differ"_s;
    if (!same(plan.instalment, calculator.getEMIAmount()) || !same(plan.endDate, loan.EndDate()))
        return u"the instalment or the end date differs"_s;
    return {};
}

TermsPlan planOf(const LoanInputs& in, const LoanOptions& options = {}) {
    return TermsPlanner(in, options).plan();
}

// The option a TermsError names, or empty when the call raises none.
template <typename Call> QString faultOf(Call&& call) {
    try {
        call();
    } catch (const TermsError& error) {
        return error.option().isEmpty() ? u"(inputs)"_s : error.option();
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(LoanInputs)
Q_DECLARE_METATYPE(LoanOptions)

class TestTermsPlanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultsAreTheEngineSchedule_data();
    void defaultsAreTheEngineSchedule();
    void extrasAreThePlannersPlan_data();
    void extrasAreThePlannersPlan();
    void levelAgainstSources_data();
    void levelAgainstSources();
    void effectiveRate_data();
    void effectiveRate();
    void dailyInterest_data();
    void dailyInterest();
    void acceleratedRunsUntilRepaid_data();
    void acceleratedRunsUntilRepaid();
    void rateChanges();
    void phasesAndLastInstalment();
    void linearAndInterestFree();
    void feesAndCharges();
    void neverRepaidIsAnError_data();
    void neverRepaidIsAnError();
    void badTermsNameTheirOption_data();
    void badTermsNameTheirOption();
};

void TestTermsPlanner::defaultsAreTheEngineSchedule_data() {
    QTest::addColumn<LoanInputs>("inputs");

    QTest::newRow("worked example") << LoanInputs{100000.0, 12, 12.0, day(2024, 1, 31)};
    QTest::newRow("30 years") << LoanInputs{250000.0, 360, 6.5, day(2024, 1, 31)};
    QTest::newRow("one month") << LoanInputs{1000.0, 1, 12.0, day(2024, 1, 31)};
    QTest::newRow("32767 months") << LoanInputs{250000.0, 32767, 6.5, day(1601, 1, 1)};
    QTest::newRow("tiny rate") << LoanInputs{50000.0, 240, 0.0001, day(2000, 2, 29)};
    QTest::newRow("high rate") << LoanInputs{5000.0, 24, 99.9, day(1999, 12, 31)};
    QTest::newRow("negative rate") << LoanInputs{10000.0, 36, -2.5, day(2020, 5, 31)};
    QTest::newRow("cents") << LoanInputs{0.01, 3, 12.0, day(2024, 1, 31)};
    QTest::newRow("a fraction of a cent") << LoanInputs{1000.004, 7, 9.0, day(2023, 8, 31)};

    QRandomGenerator random(20240221);
    for (int i = 0; i < 400; ++i) {
        const double principal = static_cast<double>(random.bounded(1, 200000000)) / 100.0;
        const int months = i % 40 == 0 ? random.bounded(1, 32767) : random.bounded(1, 601);
        const double rate =
            static_cast<double>(random.bounded(1, months > 600 ? 2000 : 40000)) / 1000.0;
        const double start = day(1601 + static_cast<int>(random.bounded(0, 5000)),
                                 1 + static_cast<int>(random.bounded(0, 12)),
                                 1 + static_cast<int>(random.bounded(0, 31 - 3)));
        if (mg::date::isValid(start + months * 31.0))
            QTest::addRow("generated %d: %.2f over %d months at %.3f %%", i, principal, months,
                          rate)
                << LoanInputs{principal, months, rate, start};
    }
}

void TestTermsPlanner::defaultsAreTheEngineSchedule() {
    QFETCH(LoanInputs, inputs);
    const TermsPlanner planner(inputs, {});
    const TermsPlan plan = planner.plan();
    QCOMPARE(differenceFromEngine(inputs, plan), QString());
    // And the flows are the principal out and each row's payment in.
    const mg::planner::CashFlowSchedule flows = planner.cashFlows(plan);
    MG_COMPARE_EXACT(flows.received(), inputs.principal);
    MG_COMPARE_EXACT(mg::engine::roundToCents(flows.paid()), plan.totals.paid);
}

void TestTermsPlanner::extrasAreThePlannersPlan_data() {
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<LoanOptions>("options");

    const LoanInputs worked{100000.0, 12, 12.0, day(2024, 1, 31)};
    const auto with = [](mg::planner::ExtraPayments extras, Keep keep) {
        LoanOptions o;
        o.extras = std::move(extras);
        o.keep = keep;
        return o;
    };
    using mg::planner::ExtraPayment;
    QTest::newRow("pays off") << worked << with({ExtraPayment::at(90000.0, 2)}, Keep::Emi);
    QTest::newRow("shorter") << worked << with({ExtraPayment::at(20000.0, 3)}, Keep::Emi);
    QTest::newRow("term kept") << worked << with({ExtraPayment::at(20000.0, 3)}, Keep::Term);
    QTest::newRow("at the last") << worked << with({ExtraPayment::at(500.0, 12)}, Keep::Emi);
    QTest::newRow("too small to save one")
        << worked << with({ExtraPayment::at(500.0, 6)}, Keep::Emi);
    QTest::newRow("every month, term kept")
        << LoanInputs{250000.0, 360, 6.5, day(2024, 1, 31)}
        << with({ExtraPayment::from(100.0, 1, 359), ExtraPayment::at(5000.0, 60)}, Keep::Term);
    QTest::newRow("every month, instalment kept")
        << LoanInputs{250000.0, 360, 6.5, day(2024, 1, 31)}
        << with({ExtraPayment::from(100.0, 1, 359), ExtraPayment::at(5000.0, 60)}, Keep::Emi);
}

void TestTermsPlanner::extrasAreThePlannersPlan() {
    QFETCH(LoanInputs, inputs);
    QFETCH(LoanOptions, options);

    const mg::planner::LoanPlanner planner(
        {inputs.principal, static_cast<qint16>(*inputs.term), inputs.rate, inputs.startDate});
    const mg::planner::Plan expected = planner.plan(options.extras, options.keep);
    const TermsPlan plan = planOf(inputs, options);
    QCOMPARE(plan.rows.size(), expected.rows.size());
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const TermsRow& p = plan.rows[i];
        const mg::planner::PlanRow& e = expected.rows[i];
        QVERIFY2(p.number == e.number && same(p.date, e.date) && same(p.opening, e.opening) &&
                     same(p.principal, e.principal) && same(p.interest, e.interest) &&
                     same(p.extra, e.extra) && same(p.closing, e.closing),
                 qPrintable(u"row %1 differs"_s.arg(p.number)));
    }
    MG_COMPARE_EXACT(plan.totals.paid, expected.totals.paid);
}

void TestTermsPlanner::levelAgainstSources_data() {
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

void TestTermsPlanner::levelAgainstSources() {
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

void TestTermsPlanner::effectiveRate_data() {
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

void TestTermsPlanner::effectiveRate() {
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
void TestTermsPlanner::dailyInterest_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("interest");
    QTest::addColumn<double>("principal");
    QTest::newRow("on time, 30 days") << 30 << 82.19 << 294.81;
    QTest::newRow("early, 25 days") << 25 << 68.49 << 308.51;
    QTest::newRow("late, 35 days") << 35 << 95.89 << 281.11;
}

void TestTermsPlanner::dailyInterest() {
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
void TestTermsPlanner::acceleratedRunsUntilRepaid_data() {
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

void TestTermsPlanner::acceleratedRunsUntilRepaid() {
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

void TestTermsPlanner::rateChanges() {
    // A 5/1 adjustable rate, 300000 over 30 years at 6 %, 7 % from the 61st
    // instalment, the term kept: Calc gives the new instalment as
    // -PMT(0.07/12;300;-FV(0.06/12;60;PMT(0.06/12;360;300000);300000))
    // = 1973.06650854547 on the unrounded balance of 279163.070468459; the
    // model's balance is the rows' rounded one, a few cents off.
    const LoanInputs arm{300000.0, 360, 6.0, day(2024, 1, 1)};
    LoanOptions o;
    o.rateChanges = {{7.0, 61}};
    o.keep = Keep::Term;
    const TermsPlan kept = planOf(arm, o);
    QCOMPARE(kept.rows.size(), std::size_t(360));
    QVERIFY(std::fabs(kept.rows[59].closing - 279163.070468459) < 0.05);
    QVERIFY2(std::fabs(kept.rows[60].payment - 1973.07) <= 0.02,
             qPrintable(QString::number(kept.rows[60].payment, 'f', 2)));
    QCOMPARE(kept.rows[60].rate, 7.0);
    QCOMPARE(kept.rows[59].rate, 6.0);
    QCOMPARE(kept.rows.back().closing, 0.0);

    // The instalment kept: the term moves out, and the last pays what is owed.
    o.keep = Keep::Emi;
    const TermsPlan moved = planOf(arm, o);
    QVERIFY(moved.rows.size() > 360);
    QCOMPARE(moved.rows[60].payment, moved.rows[0].payment);
    QVERIFY(moved.rows.back().payment <= moved.rows[0].payment);
    QCOMPARE(moved.rows.back().principal, moved.rows.back().opening);
    QCOMPARE(moved.totals.principal, 300000.0);

    // A lower rate with the instalment kept: repaid sooner.
    o.rateChanges = {{4.0, 61}};
    QVERIFY(planOf(arm, o).rows.size() < 360);
    // A change to the rate already in force changes nothing.
    o.rateChanges = {{6.0, 61}};
    const TermsPlan unchanged = planOf(arm, o);
    QCOMPARE(differenceFromEngine(arm, unchanged), QString());
}

void TestTermsPlanner::phasesAndLastInstalment() {
    const double start = day(2024, 1, 31);
    // Interest only to the end: each row the interest, the last the principal too.
    LoanOptions bullet;
    bullet.interestOnly = 12;
    const TermsPlan b = planOf({120000.0, 12, 6.0, start}, bullet);
    for (std::size_t k = 0; k + 1 < b.rows.size(); ++k) {
        QCOMPARE(b.rows[k].principal, 0.0);
        QCOMPARE(b.rows[k].interest, 600.0); // 120000 x 6 % / 12
    }
    QCOMPARE(b.rows.back().principal, 120000.0);
    QCOMPARE(b.rows.back().payment, 120600.0);

    // A balloon and a longer amortisation leave a large last instalment that
    // pays exactly what is owed.
    LoanOptions balloon;
    balloon.balloon = 5000.0;
    const TermsPlan withBalloon = planOf({20000.0, 60, 7.0, start}, balloon);
    // The last pays the balloon with its instalment (Calc's 326.18), to the
    // cents the rounded rows leave.
    QVERIFY2(std::fabs(withBalloon.rows.back().payment - (5000.0 + 326.18)) < 0.10,
             qPrintable(QString::number(withBalloon.rows.back().payment, 'f', 2)));
    QCOMPARE(withBalloon.rows.back().principal, withBalloon.rows.back().opening);
    QCOMPARE(withBalloon.totals.principal, 20000.0);

    // Rounding up to a whole unit, and --adjust-last.
    LoanOptions up;
    up.roundUp = 1.0;
    up.compounding = Compounding::SemiAnnual;
    const TermsPlan rounded = planOf({100000.0, 300, 5.0, start}, up);
    QCOMPARE(rounded.instalment, 582.0);          // 581.604985 up to a whole unit
    QVERIFY(rounded.rows.back().payment < 582.0); // the last pays what is left
    QCOMPARE(rounded.rows.back().principal, rounded.rows.back().opening);
    QCOMPARE(rounded.totals.principal, 100000.0);

    LoanOptions adjust;
    adjust.adjustLast = true;
    const TermsPlan engineLast = planOf({100000.0, 12, 12.0, start});
    const TermsPlan adjusted = planOf({100000.0, 12, 12.0, start}, adjust);
    // The engine's last row repays 8796.91 of 8796.90; adjusted, exactly 8796.90.
    QCOMPARE(engineLast.rows.back().principal, 8796.91);
    QCOMPARE(adjusted.rows.back().principal, 8796.90);
    QCOMPARE(adjusted.totals.principal, 100000.0);

    // Semimonthly from the 1st: the 16th and the 1st, 24 a year.
    LoanOptions semi;
    semi.frequency = Frequency::SemiMonthly;
    const TermsPlan s = planOf({24000.0, 48, 0.0, day(2024, 2, 1)}, semi);
    QCOMPARE(s.rows[0].date, day(2024, 2, 16));
    QCOMPARE(s.rows[1].date, day(2024, 3, 1));
    QCOMPARE(s.rows[47].date, day(2026, 2, 1));

    // An odd first period: the first instalment on the given date, the rest
    // a month apart from it; the odd days' interest is in the first row.
    LoanOptions odd;
    odd.firstPayment = day(2023, 5, 7);
    const TermsPlan o = planOf({4000.0, 24, 11.0, day(2023, 4, 1)}, odd);
    QCOMPARE(o.rows[0].date, day(2023, 5, 7));
    QCOMPARE(o.rows[1].date, day(2023, 6, 7));
    // 4000 x 11 % x 6 / 360, and the month's interest on 4000 plus that.
    QCOMPARE(o.oddDaysInterest, 7.33);
    const double oddInterest = 4000.0 * 0.11 * 6.0 / 360.0;
    QCOMPARE(o.rows[0].interest,
             mg::engine::roundToCents(oddInterest + (4000.0 + oddInterest) * 0.11 / 12.0));
}

void TestTermsPlanner::linearAndInterestFree() {
    const double start = day(2024, 1, 31);
    // Linear: 1000 of principal each month, interest on the balance; by hand,
    // 0.005 x 1000 x (120 + 119 + ... + 1) = 36300.
    LoanOptions linear;
    linear.repayment = mg::planner::Repayment::Linear;
    const TermsPlan l = planOf({120000.0, 120, 6.0, start}, linear);
    QCOMPARE(l.rows.size(), std::size_t(120));
    QCOMPARE(l.rows[0].principal, 1000.0);
    QCOMPARE(l.rows[0].interest, 600.0);
    QCOMPARE(l.rows[119].interest, 5.0);
    QCOMPARE(l.totals.interest, 36300.0);

    // Linear by an amount with an open term: repaid when the balance is.
    linear.linearAmount = 7000.0;
    const TermsPlan open = planOf({50000.0, std::nullopt, 6.0, start}, linear);
    QCOMPARE(open.rows.size(), std::size_t(8)); // 7 x 7000, then 1000
    QCOMPARE(open.rows.back().principal, 1000.0);

    // At 0 % the instalment is the principal over the term; the last pays
    // the cents the division leaves.
    const TermsPlan free = planOf({1000.0, 3, 0.0, start});
    QCOMPARE(free.rows[0].payment, 333.33);
    QCOMPARE(free.rows[1].payment, 333.33);
    QCOMPARE(free.rows[2].payment, 333.34);
    QCOMPARE(free.totals.interest, 0.0);
}

void TestTermsPlanner::feesAndCharges() {
    LoanOptions o;
    o.fees = {{500.0, 0}, {25.0, 12}};
    o.charges = {{10.0, 1, 12, 3}};
    o.financedFee = 1000.0;
    const LoanInputs in{10000.0, 12, 12.0, day(2024, 1, 31)};
    const TermsPlanner planner(in, o);
    const TermsPlan plan = planner.plan();
    // Owed: the principal and the financed fee; the instalment is the
    // engine's EMI of 11000 (1.1 times that of 10000).
    QCOMPARE(plan.owed, 11000.0);
    QCOMPARE(plan.rows[0].opening, 11000.0);
    QCOMPARE(plan.instalment,
             mg::engine::roundToCents(mg::engine::clsLoanDetails::emiFor(11000.0, 12, 12.0)));
    const std::vector<double> charges{10, 0, 0, 10, 0, 0, 10, 0, 0, 10, 0, 25};
    for (std::size_t k = 0; k < 12; ++k)
        QCOMPARE(plan.rows[k].charges, charges[k]);
    QCOMPARE(plan.totals.charges, 65.0);
    // The flows: 10000 received, the fee at START, each row's payment and charges.
    const mg::planner::CashFlowSchedule flows = planner.cashFlows(plan);
    QCOMPARE(flows.received(), 10000.0);
    QCOMPARE(flows.paidAtFirstDrawdown(), 500.0);
    QCOMPARE(flows.paid(), 500.0 + plan.totals.paid);
}

void TestTermsPlanner::neverRepaidIsAnError_data() {
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<LoanOptions>("options");
    QTest::addColumn<QString>("option");

    const LoanInputs arm{300000.0, 360, 6.0, day(2024, 1, 1)};
    LoanOptions jump;
    jump.rateChanges = {{30.0, 61}};
    QTest::newRow("a rate the kept instalment no longer covers")
        << arm << jump << u"--rate-change"_s;
    LoanOptions low;
    low.payment = 1500.0; // the first month's interest is 1500
    QTest::newRow("a payment that is the interest")
        << LoanInputs{300000.0, std::nullopt, 6.0, day(2024, 1, 1)} << low << u"--payment"_s;
    // 5.77 a week is the interest; 5.78 would take some 327000 weeks.
    LoanOptions barely;
    barely.payment = 5.78;
    barely.frequency = Frequency::Weekly;
    QTest::newRow("a payment that takes centuries")
        << LoanInputs{300000.0, std::nullopt, 0.1, day(2024, 1, 1)} << barely << u"--payment"_s;
}

void TestTermsPlanner::neverRepaidIsAnError() {
    QFETCH(LoanInputs, inputs);
    QFETCH(LoanOptions, options);
    QFETCH(QString, option);
    QCOMPARE(faultOf([&] { planOf(inputs, options); }), option);
}

void TestTermsPlanner::badTermsNameTheirOption_data() {
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<LoanOptions>("options");
    QTest::addColumn<QString>("option");

    const LoanInputs loan{10000.0, 12, 6.0, day(2024, 1, 31)};
    const auto with = [](auto change) {
        LoanOptions o;
        change(o);
        return o;
    };
    QTest::newRow("a first payment before START")
        << loan << with([&](LoanOptions& o) { o.firstPayment = day(2024, 1, 1); })
        << u"--first-payment"_s;
    QTest::newRow("accelerated monthly")
        << loan << with([](LoanOptions& o) { o.accelerated = true; }) << u"--accelerated"_s;
    QTest::newRow("K beyond the term") << loan << with([](LoanOptions& o) {
        o.rateChanges = {{7.0, 13}};
    }) << u"--rate-change"_s;
    QTest::newRow("a fee at K beyond the term") << loan << with([](LoanOptions& o) {
        o.fees = {{10.0, 13}};
    }) << u"--fee"_s;
    QTest::newRow("a negative fee") << loan << with([](LoanOptions& o) {
        o.fees = {{-10.0, 0}};
    }) << u"--fee"_s;
    QTest::newRow("a negative charge") << loan << with([](LoanOptions& o) {
        o.charges = {{-1.0, 1, 2, 1}};
    }) << u"--charge"_s;
    QTest::newRow("a step that never repays")
        << loan << with([](LoanOptions& o) { o.step = -100.0; }) << u"--step"_s;
    QTest::newRow("a balloon above the principal")
        << loan << with([](LoanOptions& o) { o.balloon = 10000.0; }) << u"--balloon"_s;
    QTest::newRow("amortised over less than the term")
        << loan << with([](LoanOptions& o) { o.amortizeOver = 12; }) << u"--amortize-over"_s;
    QTest::newRow("interest only beyond the term")
        << loan << with([](LoanOptions& o) { o.interestOnly = 13; }) << u"--interest-only"_s;
    QTest::newRow("a payment and a step") << loan << with([](LoanOptions& o) {
        o.payment = 900.0;
        o.step = 2.0;
    }) << u"--payment"_s;
    QTest::newRow("an open term without a payment")
        << LoanInputs{10000.0, std::nullopt, 6.0, day(2024, 1, 31)} << LoanOptions{}
        << u"(inputs)"_s;
    QTest::newRow("no principal") << LoanInputs{0.0, 12, 6.0, day(2024, 1, 31)} << LoanOptions{}
                                  << u"(inputs)"_s;
}

void TestTermsPlanner::badTermsNameTheirOption() {
    QFETCH(LoanInputs, inputs);
    QFETCH(LoanOptions, options);
    QFETCH(QString, option);
    QCOMPARE(faultOf([&] { TermsPlanner(inputs, options); }), option);
}

QTEST_GUILESS_MAIN(TestTermsPlanner)
#include "tst_TermsPlanner.moc"
