// Solving for the unknown input: the published figures, the edges that make
// each answer the right one (smallest months, largest whole-cent principal,
// a rate within its tolerance), and every way there can be no answer.
#include "engine/clsLoanDetails.h"
#include "engine/clsSchedule.h"
#include "planner/Solve.h"
#include "support/EngineTestSupport.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using mg::engine::clsLoanDetails;
using mg::engine::roundToCents;
using mg::planner::Solution;

namespace {

const mg::RegionalSettings& unitedStates() {
    static const mg::RegionalSettings rs{QLocale(QLocale::English, QLocale::UnitedStates)};
    return rs;
}

double roundedEmi(double principal, int months, double rate) {
    return roundToCents(clsLoanDetails::emiFor(principal, static_cast<qint16>(months), rate));
}

} // namespace

class TestSolve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publishedFigures();
    void months_data();
    void months();
    void principal_data();
    void principal();
    void rate_data();
    void rate();
    void noAnswer_data();
    void noAnswer();
    void interestFree_data();
    void interestFree();
};

void TestSolve::publishedFigures() {
    // 200000 at 7.5 % over 180 months is 1854.02 a month.
    QCOMPARE(roundedEmi(200000.0, 180, 7.5), 1854.02);
    // 100000 at 13.25 % paying 1125.75 takes 360.10 payments: 361 months.
    const Solution months = mg::planner::solveMonths(100000.0, 13.25, 1125.75, unitedStates());
    QCOMPARE(months.value, std::optional<double>(361.0));
    QVERIFY(roundedEmi(100000.0, 360, 13.25) > 1125.75);
    // And back: 1854.02 over 180 months at 7.5 % buys 200000 and a little.
    const Solution principal = mg::planner::solvePrincipal(180, 7.5, 1854.02, unitedStates());
    QVERIFY(principal.value.has_value());
    QVERIFY(*principal.value >= 200000.0 && *principal.value < 200001.0);
    const Solution rate = mg::planner::solveRate(200000.0, 180, 1854.02, unitedStates());
    QVERIFY(rate.value.has_value());
    QVERIFY(std::fabs(*rate.value - 7.5) < 1e-3);
}

void TestSolve::months_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("emi");

    QTest::newRow("mortgage") << 250000.0 << 6.5 << 1580.17;
    QTest::newRow("one month") << 1000.0 << 12.0 << 1010.0;
    QTest::newRow("more than enough") << 1000.0 << 12.0 << 5000.0;
    QTest::newRow("just above the interest") << 100000.0 << 12.0 << 1000.01;
    QTest::newRow("negative rate") << 10000.0 << -2.5 << 100.0;
}

void TestSolve::months() {
    QFETCH(double, principal);
    QFETCH(double, rate);
    QFETCH(double, emi);

    const Solution solved = mg::planner::solveMonths(principal, rate, emi, unitedStates());
    QVERIFY2(solved.value.has_value(), qPrintable(solved.failure));
    const double n = *solved.value;
    QCOMPARE(n, std::floor(n));
    QVERIFY(roundedEmi(principal, static_cast<int>(n), rate) <= emi);
    // The smallest: every shorter term costs more.
    for (int m = 1; m < static_cast<int>(n); ++m)
        QVERIFY2(roundedEmi(principal, m, rate) > emi, qPrintable(QString::number(m)));
}

void TestSolve::principal_data() {
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("emi");

    QTest::newRow("mortgage") << 360 << 6.5 << 1580.17;
    QTest::newRow("worked example") << 12 << 12.0 << 8884.88;
    QTest::newRow("one month") << 1 << 12.0 << 1010.0;
    QTest::newRow("a cent") << 12 << 12.0 << 0.01;
    QTest::newRow("large") << 480 << 7.25 << 1e9;
}

void TestSolve::principal() {
    QFETCH(int, months);
    QFETCH(double, rate);
    QFETCH(double, emi);

    const Solution solved =
        mg::planner::solvePrincipal(static_cast<qint16>(months), rate, emi, unitedStates());
    QVERIFY2(solved.value.has_value(), qPrintable(solved.failure));
    const double cents = std::round(*solved.value * 100.0);
    MG_COMPARE_EXACT(*solved.value, cents / 100.0); // a whole-cent amount
    QVERIFY(roundedEmi(cents / 100.0, months, rate) <= emi);
    // The largest: a cent more costs more than the instalment.
    QVERIFY(roundedEmi((cents + 1.0) / 100.0, months, rate) > emi);
}

void TestSolve::rate_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("emi");

    QTest::newRow("worked example") << 100000.0 << 12 << 8884.878867834168;
    QTest::newRow("mortgage") << 250000.0 << 360 << 1580.17;
    QTest::newRow("barely above zero") << 12000.0 << 12 << 1000.01;
    QTest::newRow("very high") << 1000.0 << 12 << 700.0;
    QTest::newRow("one month") << 1000.0 << 1 << 1010.0;
    QTest::newRow("32767 months") << 250000.0 << 32767 << 1354.17;
}

void TestSolve::rate() {
    QFETCH(double, principal);
    QFETCH(int, months);
    QFETCH(double, emi);

    const Solution solved =
        mg::planner::solveRate(principal, static_cast<qint16>(months), emi, unitedStates());
    QVERIFY2(solved.value.has_value(), qPrintable(solved.failure));
    QVERIFY(*solved.value > 0.0 && *solved.value <= 1000.0);
    const double e = clsLoanDetails::emiFor(principal, static_cast<qint16>(months), *solved.value);
    QVERIFY2(std::fabs(e - emi) <= 1e-9 * emi,
             qPrintable(u"%1 at %2 %"_s.arg(e, 0, 'g', 17).arg(*solved.value, 0, 'g', 17)));
}

void TestSolve::noAnswer_data() {
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("emi");
    QTest::addColumn<QString>("message");

    QTest::newRow("months: below the interest")
        << u"months"_s << 100000.0 << 0 << 13.25 << 500.0
        << u"An instalment of 500 never repays the loan within 32767 months: the first month's "
           u"interest alone is 1104.17."_s;
    QTest::newRow("months: no rate")
        << u"months"_s << 100000.0 << 0 << 0.0 << 500.0
        << u"An instalment of 500 never repays the loan within 32767 months: the first month's "
           u"interest alone is 0."_s;
    QTest::newRow("principal: no rate")
        << u"principal"_s << 0.0 << 12 << 0.0 << 500.0
        << u"No principal amount gives an instalment of 500 over 12 months at 0 %."_s;
    QTest::newRow("principal: no months")
        << u"principal"_s << 0.0 << 0 << 12.0 << 500.0
        << u"No principal amount gives an instalment of 500 over 0 months at 12 %."_s;
    QTest::newRow("rate: repays only the principal")
        << u"rate"_s << 12000.0 << 12 << 0.0 << 1000.0
        << u"An instalment of 1000 over 12 months repays no more than the principal of 12000: "
           u"no interest rate gives it."_s;
    QTest::newRow("rate: above 1000 %")
        << u"rate"_s << 1000.0 << 12 << 0.0 << 900.0
        << u"No interest rate up to 1000 % gives an instalment of 900 over 12 months."_s;
    QTest::newRow("rate: negative principal")
        << u"rate"_s << -1000.0 << 12 << 0.0 << 100.0
        << u"No interest rate up to 1000 % gives an instalment of 100 over 12 months."_s;
}

void TestSolve::noAnswer() {
    QFETCH(QString, unknown);
    QFETCH(double, principal);
    QFETCH(int, months);
    QFETCH(double, rate);
    QFETCH(double, emi);
    QFETCH(QString, message);

    const auto n = static_cast<qint16>(months);
    const Solution solved =
        unknown == u"months"_s      ? mg::planner::solveMonths(principal, rate, emi, unitedStates())
        : unknown == u"principal"_s ? mg::planner::solvePrincipal(n, rate, emi, unitedStates())
                                    : mg::planner::solveRate(principal, n, emi, unitedStates());
    QVERIFY(!solved.value.has_value());
    QCOMPARE(solved.failure, message);
}

// At 0 % the instalment is the principal over the months, rounded to cents:
// the fewest months and the largest principal, checked by that rule and its
// neighbours.
void TestSolve::interestFree_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("emi");

    QTest::newRow("even") << 12000.0 << 12 << 1000.0;
    QTest::newRow("a third, rounded down") << 1000.0 << 3 << 333.33;
    QTest::newRow("a cent below a third") << 1000.0 << 4 << 333.32;
    QTest::newRow("the longest loan") << 100000000.0 << 32767 << 3051.85;
}

void TestSolve::interestFree() {
    QFETCH(double, principal);
    QFETCH(int, months);
    QFETCH(double, emi);
    const auto share = [](double p, int n) { return mg::engine::roundToCents(p / n); };

    const Solution m = mg::planner::solveMonthsInterestFree(principal, emi, unitedStates());
    QVERIFY2(m.value.has_value(), qPrintable(m.failure));
    QCOMPARE(*m.value, static_cast<double>(months));
    QVERIFY(share(principal, months) <= emi);
    if (months > 1)
        QVERIFY(share(principal, months - 1) > emi);

    const Solution p =
        mg::planner::solvePrincipalInterestFree(static_cast<qint16>(months), emi, unitedStates());
    QVERIFY2(p.value.has_value(), qPrintable(p.failure));
    QVERIFY(share(*p.value, months) <= emi);
    QVERIFY(share(*p.value + 0.01, months) > emi);

    // An instalment too small for 32767 months has no answer.
    QVERIFY(!mg::planner::solveMonthsInterestFree(principal, emi / 40000.0, unitedStates()).value);
}

QTEST_GUILESS_MAIN(TestSolve)
#include "tst_Solve.moc"
