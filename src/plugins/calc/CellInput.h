// What a text becomes when a user types it into a spreadsheet cell: read
// with the program's own conversions under the user's regional settings (the
// ones that wrote the results grid's texts), so that whatever the grid shows
// as a number or a date arrives as that number or date, whatever locale the
// office itself runs under. Everything else stays text, and an empty text
// leaves the cell empty.
//
// Dates and times become the office's day serials, counted from 30 December
// 1899 as the office counts when a date is typed (the Julian calendar before
// 15 October 1582), and carry the format the office gives a typed date; so do
// numbers typed with an exponent or a currency symbol.
#pragma once

#include "base/Conversions.h"

#include <QString>

namespace mg::calc {

struct CellInput {
    enum class Kind { Empty, Number, Text };
    // The office's standard formats of these kinds, in the user's locale.
    enum class Format { General, Date, Time, DateTime, Scientific, Currency };

    Kind kind = Kind::Empty;
    double number = 0.0;
    QString text;
    Format format = Format::General;

    static CellInput typed(const QString& text, const RegionalSettings& rs);

    // Whether the number is a day serial that moves with the document's null date.
    bool countsDays() const { return format == Format::Date || format == Format::DateTime; }

    friend bool operator==(const CellInput&, const CellInput&) = default;
};

// The office's day serial of a calendar day, from 30 December 1899.
double officeDaySerial(int year, int month, int day);

// A Qt date or time format ("M/d/yyyy", "h:mm:ss AP") as the office's format
// code ("M/D/YYYY", "H:MM:SS AM/PM"), every literal quoted: a date cell then
// shows what the grid shows, four-digit year and all.
QString officeFormatCode(const QString& qtFormat);

} // namespace mg::calc
