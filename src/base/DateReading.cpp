#include "base/Conversions.h"
#include "base/DateFormatTokens.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "base/TextReader.h"

#include <QDate>
#include <array>
#include <optional>

namespace mg {
namespace {

using detail::Reader;
using detail::trimmedView;
using format::FormatToken;
using format::isNoBreakSpace;
using format::tokenize;
using format::withoutTimeZone;

struct DateTimeFields {
    int year = -1;
    int yearDigits = 0;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = 0;
    int second = 0;
    std::optional<bool> pm;
};

// The longest of the given names at the reader's position, case-insensitively;
// its index, or -1.
int takeName(Reader& r, const QStringList& names) {
    int best = -1;
    qsizetype bestLength = 0;
    for (int i = 0; i < names.size(); ++i) {
        const qsizetype pos = r.position();
        if (names[i].size() > bestLength && r.take(names[i], Qt::CaseInsensitive)) {
            best = i;
            bestLength = names[i].size();
        }
        r.reset(pos);
    }
    if (best >= 0)
        r.advance(bestLength);
    return best;
}

QStringList monthNames(const QLocale& locale) {
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << locale.monthName(m, QLocale::LongFormat)
              << locale.monthName(m, QLocale::ShortFormat);
    return names;
}

QStringList dayNames(const QLocale& locale) {
    QStringList names;
    for (int d = 1; d <= 7; ++d)
        names << locale.dayName(d, QLocale::LongFormat) << locale.dayName(d, QLocale::ShortFormat);
    return names;
}

// Reads the text at the reader's position as the format describes. Numeric
// fields take one or two digits whatever their width in the format (a year two
// or four), white space in the format matches any run of white space, and an
// AM/PM marker may be left out (the hour then counts on a 24-hour clock).
bool readFormatted(Reader& r, const QString& format, const QLocale& locale, DateTimeFields& f) {
    for (const FormatToken& t : tokenize(format)) {
        if (t.field.isNull()) {
            for (QChar c : t.text) {
                if (c.isSpace() || isNoBreakSpace(c))
                    r.skipSpace();
                else if (!r.take(c))
                    return false;
            }
            continue;
        }
        int value = 0;
        switch (t.field.unicode()) {
        case u'd':
            if (t.count >= 3)
                value = takeName(r, dayNames(locale)); // the weekday adds nothing
            else
                f.day = value = r.number(2);
            break;
        case u'M':
            if (t.count >= 3) {
                const int index = takeName(r, monthNames(locale));
                value = index;
                f.month = index < 0 ? -1 : index / 2 + 1;
            } else {
                f.month = value = r.number(2);
            }
            break;
        case u'y':
            f.year = value = r.number(4, &f.yearDigits);
            if (f.yearDigits != 2 && f.yearDigits != 4)
                return false;
            break;
        case u'h':
        case u'H':
            f.hour = value = r.number(2);
            break;
        case u'm':
            f.minute = value = r.number(2);
            break;
        case u's':
            f.second = value = r.number(2);
            break;
        case u'z':
            value = r.number(3);
            break;
        case u'a':
            if (r.take(locale.amText(), Qt::CaseInsensitive))
                f.pm = false;
            else if (r.take(locale.pmText(), Qt::CaseInsensitive))
                f.pm = true;
            break;
        default: // a time zone: none in the formats used here
            break;
        }
        if (value < 0)
            return false;
    }
    return true;
}

// The seconds since midnight of the fields' time, if it is a valid one.
std::optional<int> secondsOfDay(const DateTimeFields& f) {
    int hour = f.hour;
    if (f.pm.has_value()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (*f.pm ? 12 : 0);
    }
    if (hour < 0 || hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    return (hour * 60 + f.minute) * 60 + f.second;
}

std::optional<int> readTime(Reader& r, const RegionalSettings& rs) {
    const qsizetype start = r.position();
    const std::array formats{rs.timeFormat(),
                             withoutTimeZone(rs.locale().timeFormat(QLocale::ShortFormat))};
    for (const QString& format : formats) {
        r.reset(start);
        DateTimeFields f;
        if (readFormatted(r, format, rs.locale(), f) && r.atEnd())
            return secondsOfDay(f);
    }
    return std::nullopt;
}

// Two-digit years: 00 to 29 are this century's, 30 to 99 the last one's (the
// window the classic runtime used, so stored texts keep their meaning).
int fullYear(int year, int digits) {
    if (digits == 4)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// The text with the locale's own digits (which dateToText writes where the
// locale has them, say Persian ones under fa_IR) as the digits 0 to 9.
QString withPlainDigits(const QString& text, const RegionalSettings& rs) {
    if (rs.plainDigits())
        return text;
    const QList<uint> zero = rs.locale().zeroDigit().toUcs4();
    if (zero.size() != 1)
        return text;
    QList<uint> points = text.toUcs4();
    for (uint& point : points)
        if (point >= zero.front() && point <= zero.front() + 9)
            point = u'0' + (point - zero.front());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

} // namespace

// A date in the short date format, optionally followed by white space and a
// time; a time alone (as date zero is shown) reads as that time on date zero.
// The locale's own digits read as the digits 0 to 9 do.
double textToDate(const QString& text, const RegionalSettings& rs) {
    const QString plain = withPlainDigits(text, rs);
    Reader r(trimmedView(plain));
    DateTimeFields f;
    if (readFormatted(r, rs.shortDateFormat(), rs.locale(), f)) {
        const int year = fullYear(f.year, f.yearDigits);
        if (year < 100 || year > 9999 || !QDate::isValid(year, f.month, f.day))
            throw failures::typeMismatch();
        int seconds = 0;
        if (!r.atEnd()) {
            const qsizetype beforeSpace = r.position();
            r.skipSpace();
            const std::optional<int> time =
                r.position() > beforeSpace ? readTime(r, rs) : std::nullopt;
            if (!time)
                throw failures::typeMismatch();
            seconds = *time;
        }
        return date::fromCivil(year, f.month, f.day, seconds / 86400.0);
    }
    r.reset(0);
    const std::optional<int> time = readTime(r, rs);
    if (!time)
        throw failures::typeMismatch();
    return *time / 86400.0;
}

} // namespace mg
