#include "Conversions.h"

#include "DateValue.h"
#include "Failure.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace mg {
namespace {

// ---------------------------------------------------------------------------
// Qt date/time format strings, split into fields and literal text, so that the
// formats can be adjusted (four-digit year, no time zone) and followed when
// reading a typed date.

struct FormatToken {
    // 'd', 'M', 'y', 'h', 'H', 'm', 's', 'z', 't', or 'a' for any AM/PM spelling;
    // null for literal text.
    QChar field;
    qsizetype count = 0;
    QString text; // the spelling in the format, or the literal text
};

bool isFieldLetter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y' || c == u'h' || c == u'H' || c == u'm' ||
           c == u's' || c == u'z' || c == u't';
}

void appendLiteral(QList<FormatToken>& tokens, const QString& text) {
    if (text.isEmpty())
        return;
    if (!tokens.isEmpty() && tokens.last().field.isNull())
        tokens.last().text += text;
    else
        tokens.append({QChar(), 0, text});
}

QList<FormatToken> tokenize(QStringView format) {
    QList<FormatToken> tokens;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted literal text; a doubled quote stands for the quote itself.
            QString text;
            qsizetype j = i + 1;
            if (j < n && format[j] == u'\'') {
                appendLiteral(tokens, QStringLiteral("'"));
                i = j + 1;
                continue;
            }
            while (j < n) {
                if (format[j] == u'\'') {
                    if (j + 1 < n && format[j + 1] == u'\'') {
                        text += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += format[j++];
            }
            appendLiteral(tokens, text);
            i = j + 1;
        } else if (isFieldLetter(c)) {
            qsizetype j = i;
            while (j < n && format[j] == c)
                ++j;
            tokens.append({c, j - i, format.mid(i, j - i).toString()});
            i = j;
        } else if (c == u'a' || c == u'A') {
            const qsizetype len = (i + 1 < n && format[i + 1].toLower() == u'p') ? 2 : 1;
            tokens.append({u'a', len, format.mid(i, len).toString()});
            i += len;
        } else {
            appendLiteral(tokens, QString(c));
            ++i;
        }
    }
    return tokens;
}

QString serialize(const QList<FormatToken>& tokens) {
    QString format;
    for (const FormatToken& t : tokens) {
        if (!t.field.isNull()) {
            format += t.text;
            continue;
        }
        bool needsQuotes = false;
        for (QChar c : t.text)
            needsQuotes = needsQuotes || c == u'\'' || (c.isLetter() && c.unicode() < 128);
        if (!needsQuotes) {
            format += t.text;
            continue;
        }
        QString quoted = t.text;
        quoted.replace(u'\'', QStringLiteral("''"));
        format += u'\'' + quoted + u'\'';
    }
    return format;
}

bool isNoBreakSpace(QChar c) {
    return c == QChar(0x00A0) || c == QChar(0x202F);
}

// Newer locale data puts no-break spaces into formats (before AM/PM, for
// instance); the program's texts end up in labels, the clipboard and 8-bit
// text files, where a plain space is what the user expects.
void plainSpaces(QList<FormatToken>& tokens) {
    for (FormatToken& t : tokens) {
        if (!t.field.isNull())
            continue;
        for (QChar& c : t.text)
            if (isNoBreakSpace(c))
                c = u' ';
    }
}

QString fourDigitYear(const QString& format) {
    QList<FormatToken> tokens = tokenize(format);
    for (FormatToken& t : tokens) {
        if (t.field == u'y') {
            t.count = 4;
            t.text = QStringLiteral("yyyy");
        }
    }
    plainSpaces(tokens);
    return serialize(tokens);
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString withoutTimeZone(const QString& format) {
    QList<FormatToken> tokens = tokenize(format);
    for (qsizetype i = 0; i < tokens.size();) {
        if (tokens[i].field != u't') {
            ++i;
            continue;
        }
        // The zone goes together with the white space that parts it from the rest.
        if (i > 0 && tokens[i - 1].field.isNull() && isBlank(tokens[i - 1].text)) {
            tokens.remove(i - 1, 2);
            --i;
        } else if (i + 1 < tokens.size() && tokens[i + 1].field.isNull() &&
                   isBlank(tokens[i + 1].text)) {
            tokens.remove(i, 2);
        } else {
            tokens.remove(i);
        }
    }
    if (!tokens.isEmpty() && tokens.last().field.isNull()) {
        QString& text = tokens.last().text;
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (text.isEmpty())
            tokens.removeLast();
    }
    plainSpaces(tokens);
    return serialize(tokens);
}

QChar firstOf(const QString& text, QChar fallback) {
    return text.isEmpty() ? fallback : text.front();
}

QLocale withUsConventionsForC(const QLocale& locale) {
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

RegionalSettings& currentSettings() {
    static RegionalSettings settings{QLocale::system()};
    return settings;
}

// ---------------------------------------------------------------------------
// A reading position in a typed text.

class Reader {
public:
    explicit Reader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek(qsizetype ahead = 0) const {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : QChar();
    }
    qsizetype position() const { return m_pos; }
    void reset(qsizetype pos) { m_pos = pos; }
    void advance(qsizetype n = 1) { m_pos += n; }

    bool take(QChar c) {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    bool take(QStringView s, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
        if (s.isEmpty() || !m_text.mid(m_pos).startsWith(s, cs))
            return false;
        m_pos += s.size();
        return true;
    }
    void skipSpace() {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    // Up to maxDigits ASCII digits; -1 when there is none.
    int number(int maxDigits, int* digits = nullptr) {
        int value = 0;
        int count = 0;
        while (count < maxDigits && isAsciiDigit(peek())) {
            value = value * 10 + (peek().unicode() - u'0');
            ++m_pos;
            ++count;
        }
        if (digits)
            *digits = count;
        return count == 0 ? -1 : value;
    }

    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

QStringView trimmedView(const QString& text) {
    return QStringView(text).trimmed();
}

// ---------------------------------------------------------------------------
// Reading numbers.

enum class Outcome { Number, NotNumber, Overflow };

struct Parsed {
    Outcome outcome = Outcome::NotNumber;
    double value = 0.0;
};

constexpr Parsed kNotNumber{Outcome::NotNumber, 0.0};
constexpr Parsed kOverflow{Outcome::Overflow, 0.0};

// &H and &O whole numbers, as the classic BASIC runtime read them: a value that
// fits 16 bits is a 16-bit two's-complement number (&HFFFF is -1), one that
// fits 32 bits a 32-bit one (&HFFFFFFFF is -1, &H10000 is 65536); anything
// larger overflows. Leading zeros do not count. No sign, currency or
// parentheses go with these forms.
Parsed readRadixNumber(QStringView body) {
    const int radix = body[1].toUpper() == u'H' ? 16 : body[1].toUpper() == u'O' ? 8 : 0;
    if (radix == 0 || body.size() < 3)
        return kNotNumber;
    quint64 value = 0;
    bool tooLarge = false;
    for (QChar c : body.mid(2)) {
        const QChar upper = c.toUpper();
        const int digit = Reader::isAsciiDigit(c)          ? c.unicode() - u'0'
                          : upper >= u'A' && upper <= u'F' ? upper.unicode() - u'A' + 10
                                                           : radix;
        if (digit >= radix)
            return kNotNumber;
        // Past 32 bits the value no longer matters, but the digits are still checked.
        tooLarge = tooLarge || value > (0xFFFFFFFFu - static_cast<quint64>(digit)) / radix;
        if (!tooLarge)
            value = value * static_cast<quint64>(radix) + static_cast<quint64>(digit);
    }
    if (tooLarge)
        return kOverflow;
    if (value <= 0xFFFFu)
        return {Outcome::Number, static_cast<double>(static_cast<qint16>(value))};
    return {Outcome::Number, static_cast<double>(static_cast<qint32>(value))};
}

// The decimal form. Grammar (white space around the whole text is ignored):
//
//   [ "(" ] affixes digits [ exponent ] affixes [ ")" ]
//
// - affixes: at most one sign ('+', '-' or the locale's own) and at most one
//   currency symbol in the whole number, each either before or after the digits,
//   in any order, with white space allowed between them and the digits
//   ("$-5", "-$5", "5 €", "5-" all read).
// - parentheses make the number negative and exclude a sign; white space is
//   allowed inside them ("( $5 )").
// - digits: integer digits, among which the thousands separator may stand
//   anywhere between two digits (group sizes are not checked, as in the classic
//   runtime), then optionally the decimal separator and fraction digits; at
//   least one digit in all ("5." and ".5" read).
// - exponent: 'E' or 'e', an optional sign, one or more digits.
// Only ASCII digits count. NaN and infinity spellings are not numbers.
Parsed readDecimalNumber(QStringView body, const RegionalSettings& rs) {
    Reader r(body);
    const bool parens = r.take(u'(');
    int sign = 0; // 0 none, +1, -1
    bool currency = false;
    const QString negative = rs.locale().negativeSign();
    const QString positive = rs.locale().positiveSign();

    auto readAffixes = [&] {
        for (;;) {
            r.skipSpace();
            if (!parens && sign == 0) {
                if (r.take(u'-') || r.take(negative)) {
                    sign = -1;
                    continue;
                }
                if (r.take(u'+') || r.take(positive)) {
                    sign = +1;
                    continue;
                }
            }
            if (!currency && r.take(rs.currencySymbol())) {
                currency = true;
                continue;
            }
            return;
        }
    };

    readAffixes();

    // A normalised ASCII copy for the correctly rounded conversion.
    std::string ascii;
    qsizetype intDigits = 0;
    qsizetype fracDigits = 0;
    while (!r.atEnd()) {
        if (Reader::isAsciiDigit(r.peek())) {
            ascii += static_cast<char>(r.peek().unicode());
            ++intDigits;
            r.advance();
        } else if (intDigits > 0 && r.peek() == rs.groupSeparator() &&
                   Reader::isAsciiDigit(r.peek(1))) {
            r.advance();
        } else {
            break;
        }
    }
    if (r.take(rs.decimalSeparator())) {
        ascii += '.';
        while (Reader::isAsciiDigit(r.peek())) {
            ascii += static_cast<char>(r.peek().unicode());
            ++fracDigits;
            r.advance();
        }
    }
    if (intDigits + fracDigits == 0)
        return kNotNumber;

    long long exponent = 0; // saturated; only its sign matters beyond the double range
    const qsizetype beforeExponent = r.position();
    if (r.take(u'E') || r.take(u'e')) {
        std::string expText;
        if (r.peek() == u'+' || r.peek() == u'-') {
            expText += static_cast<char>(r.peek().unicode());
            r.advance();
        }
        const qsizetype firstDigit = r.position();
        while (Reader::isAsciiDigit(r.peek())) {
            expText += static_cast<char>(r.peek().unicode());
            exponent = std::min(exponent * 10 + (r.peek().unicode() - u'0'), 1'000'000'000LL);
            r.advance();
        }
        if (r.position() == firstDigit) {
            r.reset(beforeExponent); // not an exponent: perhaps a currency symbol
        } else {
            ascii += 'e';
            ascii += expText;
            if (expText.front() == '-')
                exponent = -exponent;
        }
    }

    readAffixes();
    if (parens && !r.take(u')'))
        return kNotNumber;
    if (!r.atEnd())
        return kNotNumber;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the double range either way: the decimal magnitude tells which.
        const auto firstNonZero = static_cast<qsizetype>(ascii.find_first_not_of("0."));
        const qsizetype position = firstNonZero < intDigits ? firstNonZero : firstNonZero - 1;
        const long long magnitude = static_cast<long long>(intDigits - position) + exponent;
        if (magnitude > 0)
            return kOverflow;
        value = 0.0; // underflow reads as zero
    } else if (ec != std::errc() || end != ascii.data() + ascii.size()) {
        return kNotNumber;
    }
    return {Outcome::Number, (parens || sign < 0) ? -value : value};
}

Parsed readNumber(const QString& text, const RegionalSettings& rs) {
    const QStringView body = trimmedView(text);
    if (body.isEmpty())
        return kNotNumber;
    if (body.size() >= 2 && body[0] == u'&')
        return readRadixNumber(body);
    return readDecimalNumber(body, rs);
}

// ---------------------------------------------------------------------------
// Reading dates and times, following the locale's formats.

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

// ---------------------------------------------------------------------------

RegionalSettings::RegionalSettings(const QLocale& locale)
    : m_locale(withUsConventionsForC(locale)), m_decimal(firstOf(m_locale.decimalPoint(), u'.')),
      m_group(firstOf(m_locale.groupSeparator(), u',')),
      m_currency(m_locale.currencySymbol(QLocale::CurrencySymbol)),
      m_shortDate(fourDigitYear(m_locale.dateFormat(QLocale::ShortFormat))),
      m_time(withoutTimeZone(m_locale.timeFormat(QLocale::LongFormat))),
      m_plainDigits(m_locale.zeroDigit() == QStringLiteral("0")) {}

const RegionalSettings& RegionalSettings::current() {
    return currentSettings();
}

void RegionalSettings::setCurrent(const QLocale& locale) {
    currentSettings() = RegionalSettings(locale);
}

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

double textToNumber(const QString& text, const RegionalSettings& rs) {
    const Parsed parsed = readNumber(text, rs);
    switch (parsed.outcome) {
    case Outcome::Number:
        return parsed.value;
    case Outcome::Overflow:
        throw failures::overflow();
    case Outcome::NotNumber:
        break;
    }
    throw failures::typeMismatch();
}

bool isNumeric(const QString& text, const RegionalSettings& rs) {
    return readNumber(text, rs).outcome == Outcome::Number;
}

qint16 textToInteger16(const QString& text, const RegionalSettings& rs) {
    const double value = textToNumber(text, rs);
    // Half to even, whatever the floating-point rounding mode.
    const double below = std::floor(value);
    const double fraction = value - below; // exact
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (!(rounded >= std::numeric_limits<qint16>::min() &&
          rounded <= std::numeric_limits<qint16>::max()))
        throw failures::overflow();
    return static_cast<qint16>(rounded);
}

// A date in the short date format, optionally followed by white space and a
// time; a time alone (as date zero is shown) reads as that time on date zero.
double textToDate(const QString& text, const RegionalSettings& rs) {
    Reader r(trimmedView(text));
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
