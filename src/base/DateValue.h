// The date value shared by the whole program: a double counting days since
// 30 December 1899, the fraction being the time of day. For values before that
// day the whole part still counts days (towards the past) and the fraction's
// magnitude is the time of day, so -1.25 is 29 December 1899, 06:00.
// Valid dates run from 1 January 100 to 31 December 9999 (proleptic Gregorian).
#pragma once

#include <QDate>
#include <QTime>

namespace mg::date {

inline constexpr double kFirstDay = -657434.0; // 1 January 100
inline constexpr double kLastDay = 2958465.0;  // 31 December 9999

struct Civil {
    int year = 1899;
    int month = 12;
    int day = 30;
    double timeOfDay = 0.0; // fraction of a day, 0 <= t < 1
};

// True when the value names a day between the first and the last valid day.
bool isValid(double dateValue);

// The value of a calendar day and time of day; raises the invalid-call failure
// for a day outside the years 100 to 9999 or an impossible day.
double fromCivil(int year, int month, int day, double timeOfDay = 0.0);
double fromCivil(const Civil& civil);

// The calendar day and time of day of a value; raises the invalid-call failure
// for a value that is not a valid date.
Civil toCivil(double dateValue);

// The value advanced by a number of calendar months (negative goes back): the
// day is clamped to the target month's length and the time of day kept.
// Raises the invalid-call failure when the result leaves the years 100 to 9999.
double addMonths(double dateValue, long long months);
// The same from a day already taken apart, for callers that advance one day
// by many different numbers of months.
double addMonths(const Civil& from, long long months);

// Bridges to Qt's calendar types (date part only / time part only).
QDate toQDate(double dateValue);
double fromQDate(QDate date);
QTime toQTime(double dateValue);

} // namespace mg::date
