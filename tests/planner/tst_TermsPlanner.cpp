// The loan model's schedules. With default terms it is the engine's
// schedule, bit for bit, over a table of loans and a broad generated set;
// with extras and no other term it is the planner's plan; a loan that would
// never be repaid and terms that do not fit are errors naming their option.
// (The rules of each term are in tst_TermsRules.cpp, the figures against
// published sources in tst_TermsFigures.cpp.)
#include "base/DateValue.h"
#include "engine/clsLoanCalculator.h"
#include "planner/LoanPlanner.h"
#include "planner/TermsError.h"
#include "planner/TermsPlanner.h"
#include "support/EngineTestSupport.h"
#include "support/TermsPlanChecks.h"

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
using mgtest::day;
using mgtest::planOf;

using mgtest::differenceFromEngine;
using mgtest::same;

namespace {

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
