// The loan model's calendar: the 30/360 day count against the test cases of
// the SIA's Standard Securities Calculation Methods (as LibreOffice's source
// quotes them) and LibreOffice's DAYS360, the other day counts, instalment
// dates at each frequency, and whole months counted back.
#include "base/DateValue.h"
#include "planner/DayCount.h"
#include "planner/MonthArithmetic.h"
#include "planner/PaymentCalendar.h"

#include <QTest>

using namespace Qt::StringLiterals;
using mg::planner::DayCount;
using mg::planner::DayCountBasis;
using mg::planner::Frequency;
using mg::planner::PaymentCalendar;

namespace {

double day(const QString& iso) {
    return mg::date::fromQDate(QDate::fromString(iso, Qt::ISODate));
}

} // namespace

class TestLoanDates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void days360_data();
    void days360();
    void yearFractions();
    void instalmentDates_data();
    void instalmentDates();
    void wholeMonthsBack_data();
    void wholeMonthsBack();
    void yearBefore_data();
    void yearBefore();
};

void TestLoanDates::days360_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qlonglong>("days");

    // SMD Appendix B's cases, quoted in LibreOffice's source, and Calc's
    // DAYS360(start; end; 0).
    QTest::newRow("SMD: end of February to the 31st")
        << u"1995-02-28"_s << u"1995-08-31"_s << 180LL;
    QTest::newRow("SMD: 29 February to the 31st") << u"1996-02-29"_s << u"1996-08-31"_s << 180LL;
    QTest::newRow("SMD: the 30th to the 31st") << u"1996-01-30"_s << u"1996-03-31"_s << 60LL;
    QTest::newRow("SMD: the 31st to the 31st") << u"1996-01-31"_s << u"1996-03-31"_s << 60LL;
    QTest::newRow("SMD: the 2nd to the 31st") << u"1999-02-02"_s << u"2000-03-31"_s << 419LL;
    QTest::newRow("SMD: reversed") << u"2000-03-31"_s << u"1999-02-02"_s << -418LL;
    QTest::newRow("Calc: 28 February to 31 March") << u"2023-02-28"_s << u"2023-03-31"_s << 30LL;
    QTest::newRow("Calc: to 29 February") << u"2024-01-31"_s << u"2024-02-29"_s << 29LL;
    QTest::newRow("Calc: the 15th to the 31st") << u"2023-01-15"_s << u"2023-03-31"_s << 76LL;
}

void TestLoanDates::days360() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qlonglong, days);
    QCOMPARE(DayCount::days360(day(from), day(to)), days);
    QCOMPARE(DayCount(DayCountBasis::Thirty360).days(day(from), day(to)), days);
}

// Calc's YEARFRAC(2024-01-01; 2025-01-01; 3) = 1.0027397260274 (actual/365)
// and YEARFRAC(2024-01-01; 2024-07-01; 2) = 182/360 (actual/360).
void TestLoanDates::yearFractions() {
    QCOMPARE(
        DayCount(DayCountBasis::Actual365).yearFraction(day(u"2024-01-01"_s), day(u"2025-01-01"_s)),
        366.0 / 365.0);
    QCOMPARE(
        DayCount(DayCountBasis::Actual360).yearFraction(day(u"2024-01-01"_s), day(u"2024-07-01"_s)),
        182.0 / 360.0);
    QCOMPARE(
        DayCount(DayCountBasis::Thirty360).yearFraction(day(u"2024-01-31"_s), day(u"2024-02-29"_s)),
        29.0 / 360.0);
}

void TestLoanDates::instalmentDates_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("first");     // the first payment date, or empty
    QTest::addColumn<QStringList>("dates"); // instalments 0 (the regular start), 1, 2, 3

    QTest::newRow("monthly from the 31st, clamped from START each time")
        << static_cast<int>(Frequency::Monthly) << u"2024-01-31"_s << QString()
        << QStringList{u"2024-01-31"_s, u"2024-02-29"_s, u"2024-03-31"_s, u"2024-04-30"_s};
    QTest::newRow("biweekly") << static_cast<int>(Frequency::Biweekly) << u"2024-01-31"_s
                              << QString()
                              << QStringList{u"2024-01-31"_s, u"2024-02-14"_s, u"2024-02-28"_s,
                                             u"2024-03-13"_s};
    QTest::newRow("semimonthly from the 1st: the 16th and the 1st")
        << static_cast<int>(Frequency::SemiMonthly) << u"2024-02-01"_s << QString()
        << QStringList{u"2024-02-01"_s, u"2024-02-16"_s, u"2024-03-01"_s, u"2024-03-16"_s};
    QTest::newRow("semimonthly from the 20th: the 5th and the 20th")
        << static_cast<int>(Frequency::SemiMonthly) << u"2024-01-20"_s << QString()
        << QStringList{u"2024-01-20"_s, u"2024-02-05"_s, u"2024-02-20"_s, u"2024-03-05"_s};
    QTest::newRow("semimonthly on the 15th and the 30th, February's end")
        << static_cast<int>(Frequency::SemiMonthly) << u"2024-01-30"_s << QString()
        << QStringList{u"2024-01-30"_s, u"2024-02-15"_s, u"2024-02-29"_s, u"2024-03-15"_s};
    QTest::newRow("quarterly from a first payment")
        << static_cast<int>(Frequency::Quarterly) << u"2024-01-10"_s << u"2024-05-01"_s
        << QStringList{u"2024-02-01"_s, u"2024-05-01"_s, u"2024-08-01"_s, u"2024-11-01"_s};
    QTest::newRow("weekly, a short first period")
        << static_cast<int>(Frequency::Weekly) << u"2024-01-10"_s << u"2024-01-12"_s
        << QStringList{u"2024-01-05"_s, u"2024-01-12"_s, u"2024-01-19"_s, u"2024-01-26"_s};
    QTest::newRow("annual") << static_cast<int>(Frequency::Annual) << u"2024-02-29"_s << QString()
                            << QStringList{u"2024-02-29"_s, u"2025-02-28"_s, u"2026-02-28"_s,
                                           u"2027-02-28"_s};
}

void TestLoanDates::instalmentDates() {
    QFETCH(int, frequency);
    QFETCH(QString, start);
    QFETCH(QString, first);
    QFETCH(QStringList, dates);

    const PaymentCalendar calendar(static_cast<Frequency>(frequency), day(start),
                                   first.isEmpty() ? std::nullopt : std::optional(day(first)));
    for (int k = 0; k < dates.size(); ++k)
        QCOMPARE(mg::date::toQDate(calendar.dateOf(k)).toString(Qt::ISODate), dates[k]);
}

void TestLoanDates::wholeMonthsBack_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qlonglong>("months");
    QTest::addColumn<QString>("reached");

    QTest::newRow("a day short of two months")
        << u"1978-02-10"_s << u"1978-04-01"_s << 1LL << u"1978-03-01"_s;
    QTest::newRow("month ends run end to end")
        << u"2024-01-31"_s << u"2024-04-30"_s << 3LL << u"2024-01-31"_s;
    QTest::newRow("the same day") << u"2024-01-15"_s << u"2024-01-15"_s << 0LL << u"2024-01-15"_s;
    QTest::newRow("less than a month")
        << u"2024-01-15"_s << u"2024-02-10"_s << 0LL << u"2024-02-10"_s;
}

void TestLoanDates::wholeMonthsBack() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qlonglong, months);
    QFETCH(QString, reached);
    const mg::planner::MonthArithmetic::Back back =
        mg::planner::MonthArithmetic::wholeMonthsBack(day(from), mg::date::toCivil(day(to)));
    QCOMPARE(back.months, months);
    QCOMPARE(mg::date::toQDate(back.reached).toString(Qt::ISODate), reached);
}

// The year counted back from a day to the same day a year before, as the EU
// APRC divides its odd days: 366 days when it holds a 29 February.
void TestLoanDates::yearBefore_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("days");
    QTest::newRow("after this year's 29 February") << u"2024-03-01"_s << 366;
    QTest::newRow("on it") << u"2024-02-29"_s << 366;
    QTest::newRow("before it") << u"2024-02-28"_s << 365;
    QTest::newRow("a year on, from 28 February") << u"2025-02-28"_s << 366;
    QTest::newRow("a year on, from 1 March") << u"2025-03-01"_s << 365;
    QTest::newRow("no leap year near") << u"2023-12-31"_s << 365;
}

void TestLoanDates::yearBefore() {
    QFETCH(QString, end);
    QFETCH(int, days);
    const mg::date::Civil civil = mg::date::toCivil(day(end));
    QCOMPARE(mg::planner::MonthArithmetic::daysInYearBefore(civil), days);
    // Which is the calendar's count from the same day a year before.
    QCOMPARE(DayCount::actualDays(mg::date::addMonths(civil, -12), day(end)),
             static_cast<long long>(days));
}

QTEST_GUILESS_MAIN(TestLoanDates)
#include "tst_LoanDates.moc"
