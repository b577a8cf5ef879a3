#include "base/Conversions.h"
#include "base/DateValue.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace mg {
namespace {

// Amounts in whole cents below 10^13, which is every amount the schedule
// shows: rounded to 15 significant digits such a value is its cents exactly,
// so its text comes straight from the integer. Empty for any other value.
std::optional<QString> wholeCentsText(double value, QChar decimal) {
    const double scaled = value * 100.0;
    if (!(std::fabs(scaled) < 1e15))
        return std::nullopt;
    const double cents = std::nearbyint(scaled);
    if (cents / 100.0 != value)
        return std::nullopt;
    auto whole = static_cast<long long>(std::fabs(cents));
    const auto fraction = static_cast<int>(whole % 100);
    whole /= 100;
    std::array<QChar, 24> buffer;
    auto p = buffer.end();
    if (fraction != 0) {
        if (fraction % 10 != 0)
            *--p = QChar(u'0' + fraction % 10);
        *--p = QChar(u'0' + fraction / 10);
        *--p = decimal;
    }
    do {
        *--p = QChar(u'0' + static_cast<int>(whole % 10));
        whole /= 10;
    } while (whole != 0);
    if (value < 0)
        *--p = u'-';
    return QString(p, buffer.end() - p);
}

// The short date written straight from the day's parts when its format has
// only numeric day, month and year fields (d, dd, M, MM, yy, yyyy) besides
// literal characters, as the usual short formats do. Empty for any other
// format, which QLocale then writes.
std::optional<QString> numericDateText(const QString& format, int year, int month, int day) {
    std::array<QChar, 64> buffer;
    auto out = buffer.begin();
    const auto put = [&](int digit) { *out++ = QChar(u'0' + digit); };
    const qsizetype n = format.size();
    if (n > 32)
        return std::nullopt; // leaves room for the digits
    for (qsizetype i = 0; i < n;) {
        const QChar c = format[i];
        qsizetype j = i + 1;
        while (j < n && format[j] == c)
            ++j;
        const qsizetype count = j - i;
        if (c == u'd' || c == u'M') {
            const int value = c == u'd' ? day : month;
            if (count > 2)
                return std::nullopt; // day and month names
            if (count == 2 || value >= 10)
                put(value / 10);
            put(value % 10);
        } else if (c == u'y' && count == 4) {
            put(year / 1000 % 10);
            put(year / 100 % 10);
            put(year / 10 % 10);
            put(year % 10);
        } else if (c == u'y' && count == 2) {
            put(year / 10 % 10);
            put(year % 10);
        } else if (c == u'\'' || (c.unicode() < 128 && c.isLetter())) {
            return std::nullopt; // quoted text, other year widths, other fields
        } else {
            out = std::copy(format.constData() + i, format.constData() + j, out);
        }
        i = j;
    }
    return QString(buffer.data(), out - buffer.begin());
}

} // namespace

QString numberToText(double value, const RegionalSettings& rs) {
    // The engine turns every floating-point fault into a failure, so these
    // only show up in a diagnostic; they get plain words.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0)
        return QStringLiteral("0"); // negative zero too
    if (std::optional<QString> text = wholeCentsText(value, rs.decimalSeparator()))
        return *std::move(text);

    // Rounded to 15 significant digits: "d.dddddddddddddde±x"; to_chars is
    // correctly rounded and ignores the C library's locale.
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer.data(), result.ptr);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (value < 0)
        out += u'-';
    if (exponent >= 15 || exponent < -4) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += rs.decimalSeparator();
            out += QString::fromLatin1(digits.substr(1));
        }
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (exponent >= 0) {
        const auto intLength = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLength) {
            out += QString::fromLatin1(digits);
            out += QString(static_cast<qsizetype>(intLength - digits.size()), u'0');
        } else {
            out += QString::fromLatin1(digits.substr(0, intLength));
            out += rs.decimalSeparator();
            out += QString::fromLatin1(digits.substr(intLength));
        }
    } else {
        out += u'0';
        out += rs.decimalSeparator();
        out += QString(-exponent - 1, u'0');
        out += QString::fromLatin1(digits);
    }
    return out;
}

QString dateToText(double dateValue, const RegionalSettings& rs) {
    const date::Civil civil = date::toCivil(dateValue);
    // Shown to the whole second; a time that rounds up to midnight is the next day.
    auto seconds = std::llround(civil.timeOfDay * 86400.0);
    if (seconds == 0 && rs.plainDigits() &&
        !(civil.year == 1899 && civil.month == 12 && civil.day == 30)) {
        if (std::optional<QString> text =
                numericDateText(rs.shortDateFormat(), civil.year, civil.month, civil.day))
            return *std::move(text);
    }
    QDate day(civil.year, civil.month, civil.day);
    if (seconds >= 86400) {
        const QDate next = day.addDays(1);
        if (next.year() <= 9999) {
            day = next;
            seconds = 0;
        } else {
            seconds = 86399;
        }
    }
    const auto time = [&] {
        return rs.locale().toString(
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds) * 1000), rs.timeFormat());
    };
    if (day == QDate(1899, 12, 30))
        return time();
    const QString date = rs.locale().toString(day, rs.shortDateFormat());
    return seconds == 0 ? date : date + u' ' + time();
}

} // namespace mg
