#include "plugins/calc/CellInput.h"

#include "base/DateFormatTokens.h"
#include "base/DateValue.h"
#include "base/Failure.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mg::calc {
namespace {

// Day numbers of the chronological Julian day count, for either calendar.
qint64 julianCalendarDay(qint64 y, qint64 m, qint64 d) {
    const qint64 a = (14 - m) / 12;
    const qint64 y2 = y + 4800 - a;
    const qint64 m2 = m + 12 * a - 3;
    return d + (153 * m2 + 2) / 5 + 365 * y2 + y2 / 4 - 32083;
}

bool beforeGregorianReform(int year, int month, int day) {
    return year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day < 15)));
}

std::optional<CellInput> typedDate(const QString& text, const RegionalSettings& rs) {
    double value = 0.0;
    try {
        value = textToDate(text, rs);
    } catch (const Failure&) {
        return std::nullopt;
    }
    const date::Civil civil = date::toCivil(value);
    CellInput input;
    input.kind = CellInput::Kind::Number;
    const bool dateZero = civil.year == 1899 && civil.month == 12 && civil.day == 30;
    // The program writes a time of date zero as the time alone; the day
    // itself comes only with its year.
    if (dateZero && !text.contains(QStringLiteral("1899"))) {
        input.number = civil.timeOfDay;
        input.format = CellInput::Format::Time;
        return input;
    }
    input.number = officeDaySerial(civil.year, civil.month, civil.day) + civil.timeOfDay;
    input.format = civil.timeOfDay == 0.0 ? CellInput::Format::Date : CellInput::Format::DateTime;
    return input;
}

// A spreadsheet takes thousands separators only between groups of three
// digits ("1,234"); the program's own reading takes them anywhere.
bool groupsOfThree(const QString& text, const RegionalSettings& rs) {
    const QChar group = rs.groupSeparator();
    if (!text.contains(group))
        return true;
    qsizetype end = text.indexOf(rs.decimalSeparator());
    if (end < 0)
        end = text.size();
    qsizetype begin = 0;
    while (begin < end && !text[begin].isDigit())
        ++begin;
    qsizetype last = begin;
    while (last < end && (text[last].isDigit() || text[last] == group))
        ++last;
    const QStringList groups = text.mid(begin, last - begin).split(group);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype digits = groups[i].size();
        if (i == 0 ? digits < 1 || digits > 3 : digits != 3)
            return false;
    }
    return true;
}

} // namespace

QString officeFormatCode(const QString& qtFormat) {
    QString code;
    for (const format::FormatToken& token : format::tokenize(qtFormat)) {
        const qsizetype n = token.count;
        switch (token.field.unicode()) {
        case 0: {
            QString literal = token.text;
            literal.replace(u'"', QStringLiteral("\"\\\"\""));
            code += u'"' + literal + u'"';
            break;
        }
        case u'd': // ddd and dddd are the day's name: NN and NNN in the office
            code += n <= 2 ? QString(n, u'D') : QString(n - 1, u'N');
            break;
        case u'M':
            code += QString(n, u'M');
            break;
        case u'y':
            code += n <= 2 ? QStringLiteral("YY") : QStringLiteral("YYYY");
            break;
        case u'h': // with AM/PM in the code, the office counts the hours to 12
        case u'H':
            code += QString(std::min<qsizetype>(n, 2), u'H');
            break;
        case u'm': // after an hour or before seconds, the office reads M as minutes
            code += QString(std::min<qsizetype>(n, 2), u'M');
            break;
        case u's':
            code += QString(std::min<qsizetype>(n, 2), u'S');
            break;
        case u'a':
            code += QStringLiteral("AM/PM");
            break;
        default: // milliseconds and time zones: not in the grid's formats
            break;
        }
    }
    return code;
}

double officeDaySerial(int year, int month, int day) {
    // From the reform on, the program's own day numbers are the office's.
    if (!beforeGregorianReform(year, month, day))
        return date::fromCivil(year, month, day);
    constexpr qint64 kDayZero = 2415019; // 30 December 1899 in the Julian day count
    return static_cast<double>(julianCalendarDay(year, month, day) - kDayZero);
}

CellInput CellInput::typed(const QString& text, const RegionalSettings& rs) {
    CellInput input;
    if (text.isEmpty())
        return input;
    // A date before a number: under day-month-year conventions "29.02.2024"
    // would read as a number with thousands separators.
    if (std::optional<CellInput> date = typedDate(text, rs))
        return *date;
    // Hexadecimal and octal forms are the program's, not a spreadsheet's.
    if (!text.trimmed().startsWith(u'&') && isNumeric(text, rs) && groupsOfThree(text, rs)) {
        input.kind = Kind::Number;
        input.number = textToNumber(text, rs);
        QString rest = text;
        if (!rs.currencySymbol().isEmpty() && rest.contains(rs.currencySymbol())) {
            input.format = Format::Currency;
            rest.remove(rs.currencySymbol());
        }
        if (rest.contains(u'E', Qt::CaseInsensitive))
            input.format = Format::Scientific;
        return input;
    }
    input.kind = Kind::Text;
    input.text = text;
    return input;
}

} // namespace mg::calc
