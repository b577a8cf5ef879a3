#include "base/Conversions.h"
#include "base/Failure.h"
#include "base/TextReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace mg {
namespace {

using detail::Reader;
using detail::trimmedView;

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

} // namespace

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

} // namespace mg
