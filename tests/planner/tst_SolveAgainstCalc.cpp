// The solves against an independent source: LibreOffice Calc's own NPER, PV
// and RATE, evaluated in an office of the test's own. Our months are whole
// and our principals whole cents, and both are judged on the EMI rounded to
// cents, so the office is asked where the unrounded EMI reaches the
// instalment plus half a cent: the smallest whole month at or past its NPER,
// the last whole cent at or below its PV. The rate is compared directly.
#include "engine/clsLoanDetails.h"
#include "engine/clsSchedule.h"
#include "planner/Solve.h"
#include "support/office/TestOffice.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Loan {
    const char* name;
    double principal;
    int months;
    double rate;
    double emi;
};

// Loans people take, the published figures among them, and a few far ones.
constexpr Loan kLoans[] = {
    {"published 200000 at 7.5 %", 200000.0, 180, 7.5, 1854.02},
    {"published 100000 at 13.25 %", 100000.0, 360, 13.25, 1125.75},
    {"mortgage", 250000.0, 360, 6.5, 1580.17},
    {"worked example", 100000.0, 12, 12.0, 8884.88},
    {"car", 25000.0, 60, 5.5, 477.53},
    {"card", 5000.0, 24, 24.99, 266.67},
    {"low rate", 350000.0, 480, 0.75, 850.0},
    {"short", 1000.0, 2, 18.0, 507.54},
    {"long", 80000.0, 2400, 3.0, 210.0},
    {"high rate", 3000.0, 36, 79.0, 230.0},
};

QString num(double value) {
    return QString::number(value, 'g', 17);
}

// The engine's monthly rate, written out for the office.
QString monthly(double rate) {
    return num(mg::engine::clsLoanDetails::monthlyInterestRate(rate));
}

} // namespace

class TestSolveAgainstCalc : public QObject {
    Q_OBJECT

    mgtest::TestOffice m_office{u"planner_solve_calc"_s};

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_office.start(), qPrintable(m_office.error())); }
    void cleanupTestCase() { m_office.stop(); }

    void againstCalc_data();
    void againstCalc();
};

void TestSolveAgainstCalc::againstCalc_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("emi");
    for (const Loan& loan : kLoans)
        QTest::newRow(loan.name) << loan.principal << loan.months << loan.rate << loan.emi;
}

void TestSolveAgainstCalc::againstCalc() {
    QFETCH(double, principal);
    QFETCH(int, months);
    QFETCH(double, rate);
    QFETCH(double, emi);

    const auto n = static_cast<qint16>(months);
    const QString r = monthly(rate);
    const QString reach = num(emi + 0.005);
    const std::optional<QList<double>> calc = m_office.evaluate({
        u"=NPER(%1;-%2;%3)"_s.arg(r, reach, num(principal)),
        u"=PV(%1;%2;-%3)"_s.arg(r, QString::number(months), reach),
        u"=RATE(%1;-%2;%3;0;0;%4)"_s.arg(QString::number(months), num(emi), num(principal),
                                         num(rate / 1200.0)),
        u"=PMT(%1;%2;-%3)"_s.arg(r, QString::number(months), num(principal)),
    });
    QVERIFY2(calc.has_value(), qPrintable(m_office.error()));
    const double nper = calc->at(0);
    const double pv = calc->at(1);
    const double monthlyRate = calc->at(2);
    const double pmt = calc->at(3);

    // The engine's EMI is the office's PMT.
    const double ours = mg::engine::clsLoanDetails::emiFor(principal, n, rate);
    QVERIFY2(std::fabs(ours - pmt) <= 1e-9 * pmt,
             qPrintable(num(ours) + u" against "_s + num(pmt)));

    const mg::planner::Solution m = mg::planner::solveMonths(principal, rate, emi);
    QVERIFY2(m.value.has_value(), qPrintable(m.failure));
    // Unless the office's NPER lies within a hair of a whole month, where the
    // last bit decides, the answer is the next whole month.
    if (std::fabs(nper - std::round(nper)) > 1e-6)
        QCOMPARE(*m.value, std::ceil(nper));
    else
        QVERIFY(std::fabs(*m.value - nper) < 1.0);

    const mg::planner::Solution p = mg::planner::solvePrincipal(n, rate, emi);
    QVERIFY2(p.value.has_value(), qPrintable(p.failure));
    const double pvCents = std::floor(pv * 100.0 + 1e-6);
    QVERIFY2(std::fabs(*p.value * 100.0 - pvCents) <= 1.0,
             qPrintable(num(*p.value) + u" against the office's "_s + num(pv)));

    const mg::planner::Solution a = mg::planner::solveRate(principal, n, emi);
    QVERIFY2(a.value.has_value(), qPrintable(a.failure));
    const double calcRate = monthlyRate * 1200.0;
    QVERIFY2(std::fabs(*a.value - calcRate) <= 1e-7 * calcRate,
             qPrintable(num(*a.value) + u" against the office's "_s + num(calcRate)));
}

QTEST_GUILESS_MAIN(TestSolveAgainstCalc)
#include "tst_SolveAgainstCalc.moc"
