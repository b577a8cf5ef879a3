// The date value: serial numbers of calendar days (checked against the
// proleptic Gregorian day counts of an independent calendar library), negative
// values, the valid range, and calendar-month arithmetic.
#include "base/DateValue.h"
#include "base/Failure.h"
#include "support/FailureOf.h"

#include <QTest>
#include <cmath>
#include <limits>

using mg::date::Civil;
using mgtest::failureNumberOf;

class TestDateValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void civilRoundTrip_data();
    void civilRoundTrip();
    void fromCivilRejects_data();
    void fromCivilRejects();
    void validity_data();
    void validity();
    void addMonths_data();
    void addMonths();
    void addMonthsLeavesRange_data();
    void addMonthsLeavesRange();
    void qtBridges();
};

void TestDateValue::civilRoundTrip_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("timeOfDay");

    QTest::newRow("date zero") << 0.0 << 1899 << 12 << 30 << 0.0;
    QTest::newRow("date zero at noon") << 0.5 << 1899 << 12 << 30 << 0.5;
    QTest::newRow("day one") << 1.0 << 1899 << 12 << 31 << 0.0;
    QTest::newRow("1900 is no leap year") << 61.0 << 1900 << 3 << 1 << 0.0;
    QTest::newRow("2000-01-01") << 36526.0 << 2000 << 1 << 1 << 0.0;
    QTest::newRow("2024-02-29") << 45351.0 << 2024 << 2 << 29 << 0.0;
    QTest::newRow("2025-01-31 18:00") << 45688.75 << 2025 << 1 << 31 << 0.75;
    QTest::newRow("day before zero") << -1.0 << 1899 << 12 << 29 << 0.0;
    QTest::newRow("negative with time") << -1.25 << 1899 << 12 << 29 << 0.25;
    QTest::newRow("negative, late time") << -28.75 << 1899 << 12 << 2 << 0.75;
    QTest::newRow("first valid day") << -657434.0 << 100 << 1 << 1 << 0.0;
    QTest::newRow("first valid day, noon") << -657434.5 << 100 << 1 << 1 << 0.5;
    QTest::newRow("last valid day") << 2958465.0 << 9999 << 12 << 31 << 0.0;
    QTest::newRow("last valid day, 18:00") << 2958465.75 << 9999 << 12 << 31 << 0.75;
}

void TestDateValue::civilRoundTrip() {
    QFETCH(double, value);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, timeOfDay);

    const Civil civil = mg::date::toCivil(value);
    QCOMPARE(civil.year, year);
    QCOMPARE(civil.month, month);
    QCOMPARE(civil.day, day);
    QCOMPARE(civil.timeOfDay, timeOfDay);
    QCOMPARE(mg::date::fromCivil(year, month, day, timeOfDay), value);
    QCOMPARE(mg::date::fromCivil(civil), value);
}

void TestDateValue::fromCivilRejects_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("timeOfDay");

    QTest::newRow("year 99") << 99 << 12 << 31 << 0.0;
    QTest::newRow("year 10000") << 10000 << 1 << 1 << 0.0;
    QTest::newRow("February 30") << 2024 << 2 << 30 << 0.0;
    QTest::newRow("February 29, 2023") << 2023 << 2 << 29 << 0.0;
    QTest::newRow("month 13") << 2024 << 13 << 1 << 0.0;
    QTest::newRow("day 0") << 2024 << 1 << 0 << 0.0;
    QTest::newRow("time of a whole day") << 2024 << 1 << 1 << 1.0;
    QTest::newRow("negative time") << 2024 << 1 << 1 << -0.25;
    QTest::newRow("NaN time") << 2024 << 1 << 1 << std::numeric_limits<double>::quiet_NaN();
}

void TestDateValue::fromCivilRejects() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, timeOfDay);

    QCOMPARE(failureNumberOf([&] { mg::date::fromCivil(year, month, day, timeOfDay); }),
             mg::failures::kInvalidCall);
}

void TestDateValue::validity_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");

    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("first day, last moment") << -657434.99 << true;
    QTest::newRow("day before the first") << -657435.0 << false;
    QTest::newRow("last day, last moment") << 2958465.99 << true;
    QTest::newRow("day after the last") << 2958466.0 << false;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << false;
}

void TestDateValue::validity() {
    QFETCH(double, value);
    QFETCH(bool, valid);

    QCOMPARE(mg::date::isValid(value), valid);
    QCOMPARE(failureNumberOf([&] { mg::date::toCivil(value); }),
             valid ? 0 : mg::failures::kInvalidCall);
}

void TestDateValue::addMonths_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<qlonglong>("months");
    QTest::addColumn<double>("expected");

    QTest::newRow("zero months") << 45688.25 << 0LL << 45688.25;
    QTest::newRow("one month, same day") << 44910.0 << 1LL << 44941.0; // 2022-12-15 -> 2023-01-15
    QTest::newRow("Jan 31 -> Feb 29 (leap)") << 45322.0 << 1LL << 45351.0; // 2024
    QTest::newRow("Jan 31 -> Feb 28") << 44957.0 << 1LL << 44985.0;        // 2023
    QTest::newRow("1900 has no Feb 29") << 32.0 << 1LL << 60.0;            // 1900-01-31
    QTest::newRow("Feb 29 + 12 -> Feb 28") << 36585.0 << 12LL << 36950.0;  // 2000 -> 2001
    QTest::newRow("Mar 31 - 1 -> Feb 29") << 45382.0 << -1LL << 45351.0;   // 2024
    QTest::newRow("May 31 - 3 -> Feb 29") << 45443.0 << -3LL << 45351.0;   // 2024
    QTest::newRow("back across a year") << 45306.0 << -13LL << 44910.0;    // 2024-01-15
    QTest::newRow("end date of 12 months") << 45322.0 << 12LL << 45688.0;  // 2024-01-31
    QTest::newRow("time of day kept") << 45688.75 << 1LL << 45716.75;      // -> 2025-02-28
    QTest::newRow("negative date forward") << -1.25 << 1LL << 30.25;       // 1899-12-29 06:00
    QTest::newRow("into negative dates") << 3.25 << -1LL << -28.25;        // 1900-01-02 06:00
    QTest::newRow("onto date zero") << 31.5 << -1LL << 0.5;                // 1900-01-30 12:00
    QTest::newRow("a century") << 45688.0 << 1200LL << 82212.0;            // -> 2125-01-31
    QTest::newRow("first valid month") << -657389.0 << -1LL << -657420.0;  // 100-02-15
    QTest::newRow("last valid month") << 2958434.0 << 1LL << 2958464.0;    // 9999-11-30
}

void TestDateValue::addMonths() {
    QFETCH(double, from);
    QFETCH(qlonglong, months);
    QFETCH(double, expected);

    QCOMPARE(mg::date::addMonths(from, months), expected);
}

void TestDateValue::addMonthsLeavesRange_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<qlonglong>("months");

    QTest::newRow("past December 9999") << 2958435.0 << 1LL;
    QTest::newRow("before January 100") << -657420.0 << -1LL;
    QTest::newRow("from an invalid date") << 2958466.0 << 0LL;
    QTest::newRow("huge step forward") << 45688.0 << std::numeric_limits<qlonglong>::max();
    QTest::newRow("huge step back") << 45688.0 << std::numeric_limits<qlonglong>::min();
}

void TestDateValue::addMonthsLeavesRange() {
    QFETCH(double, from);
    QFETCH(qlonglong, months);

    QCOMPARE(failureNumberOf([&] { mg::date::addMonths(from, months); }),
             mg::failures::kInvalidCall);
}

void TestDateValue::qtBridges() {
    QCOMPARE(mg::date::toQDate(45688.75), QDate(2025, 1, 31));
    QCOMPARE(mg::date::toQDate(-1.25), QDate(1899, 12, 29));
    QCOMPARE(mg::date::toQTime(45688.75), QTime(18, 0));
    QCOMPARE(mg::date::toQTime(-1.25), QTime(6, 0));
    QCOMPARE(mg::date::toQTime(0.0), QTime(0, 0));
    QCOMPARE(mg::date::toQTime(std::nextafter(1.0, 0.0)), QTime(23, 59, 59, 999));
    QCOMPARE(mg::date::fromQDate(QDate(2025, 1, 31)), 45688.0);
    QCOMPARE(failureNumberOf([] { mg::date::fromQDate(QDate()); }), mg::failures::kInvalidCall);
    QCOMPARE(failureNumberOf([] { mg::date::fromQDate(QDate(99, 12, 31)); }),
             mg::failures::kInvalidCall);
}

QTEST_APPLESS_MAIN(TestDateValue)
#include "tst_DateValue.moc"
