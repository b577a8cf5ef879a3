// The rules of each term of the loan model on loans worked by hand: rate
// changes with either keep rule (against Calc's PMT and FV for an
// adjustable rate), interest only, a balloon, rounding up and the last
// instalment, semimonthly dates, odd first periods, linear repayment, loans
// at 0 %, fees and charges.
#include "base/DateValue.h"
#include "engine/clsLoanDetails.h"
#include "engine/clsSchedule.h"
#include "planner/TermsPlanner.h"
#include "support/TermsPlanChecks.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using mg::planner::Compounding;
using mg::planner::Frequency;
using mg::planner::Keep;
using mg::planner::LoanInputs;
using mg::planner::LoanOptions;
using mg::planner::TermsPlan;
using mg::planner::TermsPlanner;
using mgtest::day;
using mgtest::differenceFromEngine;
using mgtest::planOf;

class TestTermsRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rateChanges();
    void phasesAndLastInstalment();
    void linearAndInterestFree();
    void feesAndCharges();
};

void TestTermsRules::rateChanges() {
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

void TestTermsRules::phasesAndLastInstalment() {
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

void TestTermsRules::linearAndInterestFree() {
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

void TestTermsRules::feesAndCharges() {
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

QTEST_GUILESS_MAIN(TestTermsRules)
#include "tst_TermsRules.moc"
