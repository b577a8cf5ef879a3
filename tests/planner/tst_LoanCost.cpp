// The cost of a loan against published figures and independent
// computations, each row naming its source: the US APR against the worked
// examples of Regulation Z Appendix J, the EU APRC against those of
// Directive 98/7/EC Annex III (whose calendar-basis equation the current
// directives keep) and a library's example, both against LibreOffice Calc's
// RATE on level payments; and the root finder's bounds.
#include "base/DateValue.h"
#include "planner/CashFlowSchedule.h"
#include "planner/EuAprc.h"
#include "planner/LoanCost.h"
#include "planner/RootFinder.h"
#include "planner/UsApr.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using mg::planner::CashFlowSchedule;
using mg::planner::EuAprc;
using mg::planner::Frequency;
using mg::planner::RootFinder;
using mg::planner::UsApr;

namespace {

double day(const char* iso) {
    return mg::date::fromQDate(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate));
}

// A loan written as flows: "-5000@1978-01-10" for an advance, then series
// "230x24@1978-02-10+1m" (amount, count, first date, step of m months or
// d days), or single payments "280@1980-01-10".
CashFlowSchedule flowsOf(const QStringList& parts) {
    CashFlowSchedule flows;
    for (const QString& part : parts) {
        const QStringList amountAndRest = part.split(u'@');
        QString amountText = amountAndRest.value(0);
        int count = 1;
        if (amountText.contains(u'x')) {
            count = amountText.section(u'x', 1).toInt();
            amountText = amountText.section(u'x', 0, 0);
        }
        const double amount = amountText.toDouble();
        const QString rest = amountAndRest.value(1);
        const double first = day(qPrintable(rest.section(u'+', 0, 0)));
        const QString step = rest.section(u'+', 1);
        for (int k = 0; k < count; ++k) {
            double date = first;
            if (step.endsWith(u'm'))
                date =
                    mg::date::addMonths(first, static_cast<long long>(k) * step.chopped(1).toInt());
            else if (step.endsWith(u'd'))
                date = first + static_cast<double>(k) * step.chopped(1).toInt();
            flows.add(date, amount);
        }
    }
    flows.sortByDate();
    return flows;
}

// Semimonthly payments on the 1st and the 16th from a 1st.
void addFirstsAndSixteenths(CashFlowSchedule& flows, double amount, int count, const char* first) {
    const double start = day(first);
    for (int k = 0; k < count; ++k)
        flows.add(mg::date::addMonths(start, k / 2) + (k % 2 == 1 ? 15.0 : 0.0), amount);
}

} // namespace

class TestLoanCost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usApr_data();
    void usApr();
    void usSemimonthlyFromTheDates();
    void euAprc_data();
    void euAprc();
    void euTimes_data();
    void euTimes();
    void totalsAndAgainstCalc();
    void noRateBalances();
    void rootFinderIsBounded();
};

void TestLoanCost::usApr_data() {
    QTest::addColumn<QStringList>("flows");
    QTest::addColumn<int>("frequency"); // -1: the commonest interval
    QTest::addColumn<double>("published");
    QTest::addColumn<double>("tolerance");

    // Regulation Z, 12 CFR 1026 Appendix J (c), as transcribed with dates by
    // FSharp.Finance.Personal's tests; the published rates are correct to two
    // decimals, hence the tolerance of half a hundredth.
    const int monthly = static_cast<int>(Frequency::Monthly);
    QTest::newRow("App. J (c)(1)(i) monthly, regular first period")
        << QStringList{u"-5000@1978-01-10"_s, u"230x24@1978-02-10+1m"_s} << monthly << 9.69
        << 0.005;
    QTest::newRow("App. J (c)(1)(ii) monthly, long first period")
        << QStringList{u"-6000@1978-02-10"_s, u"200x36@1978-04-01+1m"_s} << monthly << 11.82
        << 0.005;
    QTest::newRow("App. J (c)(1)(iv) quarterly, long first period")
        << QStringList{u"-10000@1978-05-23"_s, u"385x40@1978-10-01+3m"_s}
        << static_cast<int>(Frequency::Quarterly) << 8.97 << 0.005;
    QTest::newRow("App. J (c)(1)(v) weekly, long first period")
        << QStringList{u"-500@1978-03-20"_s, u"17.60x30@1978-04-21+7d"_s}
        << static_cast<int>(Frequency::Weekly) << 14.96 << 0.005;
    QTest::newRow("App. J (c)(2)(i) irregular first payment")
        << QStringList{u"-5000@1978-01-10"_s, u"250@1978-02-10"_s, u"230x23@1978-03-10+1m"_s}
        << monthly << 10.08 << 0.005;
    QTest::newRow("App. J (c)(2)(ii) four-weekly, long first period, irregular first payment")
        << QStringList{u"-400@1978-03-18"_s, u"39.50@1978-04-20"_s, u"38.31x11@1978-05-18+28d"_s}
        << static_cast<int>(Frequency::FourWeekly) << 28.50 << 0.005;
    QTest::newRow("App. J (c)(3)(i) irregular final payment")
        << QStringList{u"-5000@1978-01-10"_s, u"230x23@1978-02-10+1m"_s, u"280@1980-01-10"_s}
        << monthly << 10.50 << 0.005;
    QTest::newRow("App. J (c)(3)(ii) biweekly, short first period, irregular final payment")
        << QStringList{u"-200@1978-04-03"_s, u"9.50x19@1978-04-11+14d"_s, u"30@1979-01-02"_s}
        << static_cast<int>(Frequency::Biweekly) << 12.22 << 0.005;
    QTest::newRow("App. J (c)(4)(i) irregular first and final payments")
        << QStringList{u"-5000@1978-01-10"_s, u"250@1978-02-10"_s, u"230x22@1978-03-10+1m"_s,
                       u"280@1980-01-10"_s}
        << monthly << 10.90 << 0.005;
    QTest::newRow("App. J (c)(4)(ii) bimonthly, short first period, irregular first and final")
        << QStringList{u"-8000@1978-01-10"_s, u"449.36@1978-03-01"_s, u"465x18@1978-05-01+2m"_s,
                       u"200@1981-05-01"_s}
        << static_cast<int>(Frequency::BiMonthly) << 7.30 << 0.005;
    QTest::newRow("App. J (c)(5)(i) single payment after 255 days")
        << QStringList{u"-1000@1978-01-03"_s, u"1080@1978-09-15"_s} << -1 << 11.45 << 0.005;
    // (c)(5)(ii)-(iv) and (c)(6) are given in the regulation as terms and
    // unit periods, not dates (a second transcription's figures); the dates
    // here are placed to give those terms.
    QTest::newRow("App. J (c)(5)(ii) single payment after 6 months")
        << QStringList{u"-1000@1978-01-01"_s, u"1044@1978-07-01"_s} << -1 << 8.80 << 0.005;
    QTest::newRow("App. J (c)(5)(iii) single payment after 18 months")
        << QStringList{u"-1000@1978-01-01"_s, u"1135.19@1979-07-01"_s} << -1 << 8.76 << 0.005;
    QTest::newRow("App. J (c)(5)(iv) single payment after 2 years")
        << QStringList{u"-1000@1978-01-01"_s, u"1240@1980-01-01"_s} << -1 << 11.36 << 0.005;
    // (c)(6)(i): 100s every 4 weeks at (0, 26/28) x9, (10, 12/28) x6,
    // (16, 26/28) x6 and (23, 12/28) x3 unit periods from the advance.
    QTest::newRow("App. J (c)(6)(i) skipped payments, four-weekly")
        << QStringList{u"-2135@1978-01-01"_s, u"100x9@1978-01-27+28d"_s, u"100x6@1978-10-20+28d"_s,
                       u"100x6@1979-04-20+28d"_s, u"100x3@1979-10-19+28d"_s}
        << -1 << 12.00 << 0.005;
    // (c)(6)(ii): monthly, 1000 x3 at (6, 12/30), 2000 at (12, 12/30), 750 x3
    // at (18, 12/30), 1000 at (22, 29/30).
    QTest::newRow("App. J (c)(6)(ii) skipped and single payments, monthly")
        << QStringList{u"-7350@1978-03-01"_s, u"1000x3@1978-09-13+1m"_s, u"2000@1979-03-13"_s,
                       u"750x3@1979-09-13+1m"_s, u"1000@1980-01-30"_s}
        << -1 << 10.22 << 0.005;
    // FSharp.Finance.Personal's "extra examples", which its tests say were
    // confirmed in Excel: a library's figures, not the regulation's.
    QTest::newRow("library: quarterly, shorter first period")
        << QStringList{u"-10000@1978-06-23"_s, u"385x40@1978-10-01+3m"_s} << -1 << 9.15 << 0.005;
    QTest::newRow("library: quarterly, first period below the unit")
        << QStringList{u"-10000@1978-07-23"_s, u"385x40@1978-10-01+3m"_s} << -1 << 9.32 << 0.005;
    QTest::newRow("library: daily")
        << QStringList{u"-1000@2023-10-26"_s, u"220x5@2023-11-30+1d"_s} << -1 << 94.15 << 0.005;
    QTest::newRow("library: weekly, long first period")
        << QStringList{u"-1000@2023-10-28"_s, u"250x5@2023-11-30+7d"_s} << -1 << 176.52 << 0.005;
    QTest::newRow("library: weekly, first period the unit")
        << QStringList{u"-1000@2023-11-23"_s, u"250x5@2023-11-30+7d"_s} << -1 << 412.40 << 0.005;
    QTest::newRow("library: weekly, first period below the unit")
        << QStringList{u"-1000@2023-11-24"_s, u"250x5@2023-11-30+7d"_s} << -1 << 434.30 << 0.005;
    QTest::newRow("library: yearly")
        << QStringList{u"-1000@2023-10-26"_s, u"500x5@2023-11-30+12m"_s} << -1 << 78.34 << 0.005;
}

void TestLoanCost::usApr() {
    QFETCH(QStringList, flows);
    QFETCH(int, frequency);
    QFETCH(double, published);
    QFETCH(double, tolerance);

    const CashFlowSchedule schedule = flowsOf(flows);
    const UsApr::Unit unit = frequency < 0 ? UsApr::commonestUnit(schedule)
                                           : UsApr::unitOf(static_cast<Frequency>(frequency));
    const RootFinder::Result apr = UsApr(schedule, unit).solve();
    QVERIFY2(apr.root.has_value(), qPrintable(apr.failure));
    QVERIFY2(std::fabs(*apr.root - published) < tolerance,
             qPrintable(u"APR %1 %, published %2 %"_s.arg(*apr.root, 0, 'f', 6).arg(published)));
}

// Regulation Z Appendix J (c)(1)(iii), 10.34 % published: 24 semimonthly
// payments of 219.17 on the 1st and the 16th, the first six days after the
// advance of 5000.
void TestLoanCost::usSemimonthlyFromTheDates() {
    CashFlowSchedule flows;
    flows.add(day("1978-02-23"), -5000.0);
    addFirstsAndSixteenths(flows, 219.17, 24, "1978-03-01");
    flows.sortByDate();
    // The dates alone give the semimonth as the unit period, as the
    // frequency does.
    const UsApr::Unit unit = UsApr::commonestUnit(flows);
    QCOMPARE(unit.kind, UsApr::Unit::Kind::SemiMonths);
    const UsApr apr(flows, UsApr::unitOf(Frequency::SemiMonthly));
    const mg::planner::DiscountedFlows::Placed first = apr.place(day("1978-03-01"), 1.0);
    QCOMPARE(first.whole, 0LL);
    QCOMPARE(first.fraction, 6.0 / 15.0);
    const RootFinder::Result rate = apr.solve();
    QVERIFY(rate.root);
    QVERIFY2(std::fabs(*rate.root - 10.34) < 0.005, qPrintable(QString::number(*rate.root)));
    QCOMPARE(UsApr(flows, unit).solve().root, rate.root);
}

void TestLoanCost::euAprc_data() {
    QTest::addColumn<QStringList>("flows");
    QTest::addColumn<int>("basis");
    QTest::addColumn<double>("published");
    QTest::addColumn<double>("tolerance");

    const int years = static_cast<int>(EuAprc::Basis::Years);
    const int months = static_cast<int>(EuAprc::Basis::Months);
    // Directive 98/7/EC Annex III, A (calendar basis): the published rates,
    // 12,96 % to two decimals, 16,9 % to one, i = 0,1306623 to seven digits
    // (cut, not rounded: the root is 0,13066239).
    QTest::newRow("98/7/EC Annex III ex. 1: 1000, 1200 after 546 days")
        << QStringList{u"-1000@1994-01-01"_s, u"1200@1995-07-01"_s} << years << 12.96 << 0.005;
    QTest::newRow("98/7/EC Annex III ex. 2: 50 kept by the lender")
        << QStringList{u"-1000@1994-01-01"_s, u"50@1994-01-01"_s, u"1200@1995-07-01"_s} << years
        << 16.9 << 0.05;
    QTest::newRow("98/7/EC Annex III ex. 3: 600 after one and two years")
        << QStringList{u"-1000@1994-01-01"_s, u"600x2@1995-01-01+12m"_s} << months << 13.06623
        << 0.00001;
    // curo's documentation, example 2 (2008/48/EC convention, months/12).
    QTest::newRow("curo example 2: 10000, 6 x 1707, a fee of 50 with the first")
        << QStringList{u"-10000@2026-01-05"_s, u"1707x6@2026-02-05+1m"_s, u"50@2026-02-05"_s}
        << months << 10.45 << 0.005;
    // A whole year is a year, 366 days or not: 10 %, where Calc's XIRR
    // (actual/365) gives 9.97135859341414 %.
    QTest::newRow("a leap year is one year")
        << QStringList{u"-1000@2024-01-01"_s, u"1100@2025-01-01"_s} << months << 10.0 << 1e-9;
    // Calc's XIRR counts actual/365, as the calendar basis does within
    // years of 365 days: XIRR of ex. 1's flows is 0.129620377080724.
    QTest::newRow("98/7 ex. 1 against Calc's XIRR")
        << QStringList{u"-1000@1994-01-01"_s, u"1200@1995-07-01"_s} << years << 12.9620377080724
        << 1e-9;
}

void TestLoanCost::euAprc() {
    QFETCH(QStringList, flows);
    QFETCH(int, basis);
    QFETCH(double, published);
    QFETCH(double, tolerance);

    const RootFinder::Result aprc =
        EuAprc(flowsOf(flows), static_cast<EuAprc::Basis>(basis)).solve();
    QVERIFY2(aprc.root.has_value(), qPrintable(aprc.failure));
    QVERIFY2(std::fabs(*aprc.root - published) < tolerance,
             qPrintable(u"APRC %1 %, published %2 %"_s.arg(*aprc.root, 0, 'f', 9).arg(published)));
}

// Times in years by the directives' counting: whole periods back from the
// date, then days over the year that ends where they begin.
void TestLoanCost::euTimes_data() {
    QTest::addColumn<int>("basis");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("date");
    QTest::addColumn<double>("years");

    const int months = static_cast<int>(EuAprc::Basis::Months);
    QTest::newRow("whole months") << months << u"2024-01-31"_s << u"2024-04-30"_s << 3.0 / 12.0;
    QTest::newRow("months and days")
        << months << u"2023-01-10"_s << u"2023-03-25"_s << 2.0 / 12.0 + 15.0 / 365.0;
    QTest::newRow("days where the year before spans 29 February")
        << months << u"2024-03-10"_s << u"2024-05-25"_s << 2.0 / 12.0 + 15.0 / 366.0;
    QTest::newRow("days where it does not")
        << months << u"2024-01-10"_s << u"2024-03-25"_s << 2.0 / 12.0 + 15.0 / 365.0;
    QTest::newRow("weeks and days") << static_cast<int>(EuAprc::Basis::Weeks) << u"2023-01-01"_s
                                    << u"2023-01-25"_s << 3.0 / 52.0 + 3.0 / 365.0;
    QTest::newRow("years and days") << static_cast<int>(EuAprc::Basis::Years) << u"1994-01-01"_s
                                    << u"1995-07-01"_s << 546.0 / 365.0;
}

void TestLoanCost::euTimes() {
    QFETCH(int, basis);
    QFETCH(QString, start);
    QFETCH(QString, date);
    QFETCH(double, years);

    CashFlowSchedule flows;
    flows.add(day(qPrintable(start)), -1.0);
    const EuAprc aprc(flows, static_cast<EuAprc::Basis>(basis));
    QVERIFY2(std::fabs(aprc.yearsTo(day(qPrintable(date))) - years) < 1e-15,
             qPrintable(QString::number(aprc.yearsTo(day(qPrintable(date))), 'g', 17)));
}

// 100000 over 360 months at 6 % with a fee of 2000 at the start: level
// payments of 599.55 (Calc's PMT(0.06/12;360;100000) = -599.550525152753),
// so the APR is Calc's RATE(360;-599.55;98000)*12 = 0.0618946799508679 and
// the APRC (1+RATE(...))^12-1 = 0.0636810742478877.
void TestLoanCost::totalsAndAgainstCalc() {
    CashFlowSchedule flows =
        flowsOf({u"-100000@2024-01-15"_s, u"2000@2024-01-15"_s, u"599.55x360@2024-02-15+1m"_s});
    const mg::planner::LoanCost loanCost(flows, Frequency::Monthly);
    const mg::planner::Cost cost = loanCost.cost();
    QVERIFY(cost.apr.percent && cost.aprc.percent);
    QVERIFY2(std::fabs(*cost.apr.percent - 6.18946799508679) < 1e-9,
             qPrintable(QString::number(*cost.apr.percent, 'g', 15)));
    QVERIFY2(std::fabs(*cost.aprc.percent - 6.36810742478877) < 1e-9,
             qPrintable(QString::number(*cost.aprc.percent, 'g', 15)));
    QCOMPARE(cost.totalPayable, 2000.0 + 360 * 599.55);
    QCOMPARE(cost.totalCostOfCredit, 2000.0 + 360 * 599.55 - 100000.0);
    QCOMPARE(cost.amountFinanced, 98000.0);
    // The commonest interval of these dates is the month.
    QCOMPARE(mg::planner::LoanCost(flows).unit().kind, UsApr::Unit::Kind::Months);
}

void TestLoanCost::noRateBalances() {
    // Payments that never come back to the credit at any rate above -100 %.
    const CashFlowSchedule flows = flowsOf({u"-1000@2024-01-01"_s, u"-5@2024-02-01"_s});
    const RootFinder::Result aprc = EuAprc(flows, EuAprc::Basis::Months).solve();
    QVERIFY(!aprc.root);
    QVERIFY(!aprc.failure.isEmpty());
}

void TestLoanCost::rootFinderIsBounded() {
    // A function with no root, one with a root at the edge of what a
    // double holds, and one whose slope lies: each ends within its bound,
    // the first two without an answer or with the exact root.
    const RootFinder none([](double) { return RootFinder::ValueAndSlope{1.0, 0.0}; });
    const RootFinder::Result n = none.find();
    QVERIFY(!n.root);
    QVERIFY(n.evaluations <= RootFinder::kMostEvaluations);

    const RootFinder steep([](double x) { return RootFinder::ValueAndSlope{x - 0.0375, 1.0}; });
    const RootFinder::Result s = steep.find();
    QVERIFY(s.root);
    QVERIFY(std::fabs(*s.root - 0.0375) < 1e-15);

    const RootFinder lying([](double x) {
        return RootFinder::ValueAndSlope{std::cbrt(x - 0.2), -1e-30}; // the wrong slope
    });
    const RootFinder::Result l = lying.find();
    QVERIFY(l.evaluations <= RootFinder::kMostEvaluations);
    QVERIFY(l.root);
    QVERIFY(std::fabs(*l.root - 0.2) < 1e-12);
}

QTEST_GUILESS_MAIN(TestLoanCost)
#include "tst_LoanCost.moc"
