// The text conversions the whole program shares, under the user's regional
// settings: numbers and dates to text as the window shows them, and the
// locale-aware reading of typed numbers (with its "is numeric" test).
#pragma once

#include "base/RegionalSettings.h"

#include <QString>

namespace mg {

// Up to 15 significant digits, no thousands separators, no trailing zeros;
// exponent form (1E+16, 1E-05) for very large and very small magnitudes.
QString numberToText(double value, const RegionalSettings& rs = RegionalSettings::current());

// The short date, with the time appended only when the value carries one;
// date zero gives the time alone. Raises the invalid-call failure for a value
// that is no valid date.
QString dateToText(double dateValue, const RegionalSettings& rs = RegionalSettings::current());

// Reads a typed number; raises the type-mismatch failure for text that is no
// number and the overflow failure for a number beyond the double range.
double textToNumber(const QString& text, const RegionalSettings& rs = RegionalSettings::current());

// True when textToNumber accepts the whole text.
bool isNumeric(const QString& text, const RegionalSettings& rs = RegionalSettings::current());

// textToNumber, rounded half to even to a 16-bit integer; the overflow failure
// outside -32768..32767.
qint16 textToInteger16(const QString& text,
                       const RegionalSettings& rs = RegionalSettings::current());

// Reads a date typed in the user's short date format (two- or four-digit year,
// optionally followed by a time), in the digits 0 to 9 or the locale's own;
// raises the type-mismatch failure otherwise.
double textToDate(const QString& text, const RegionalSettings& rs = RegionalSettings::current());

} // namespace mg
