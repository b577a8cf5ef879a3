// The text conversions under several regional settings: numbers and dates to
// text, the grammar of typed numbers (and what is not a number), the 16-bit
// integer rounding, and reading stored date texts back.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "support/FailureOf.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using mg::RegionalSettings;

using mgtest::failureNumberOf;

namespace {

constexpr qint32 kNone = 0;
constexpr qint32 kMismatch = mg::failures::kTypeMismatch;
constexpr qint32 kOverflow = mg::failures::kOverflow;
constexpr qint32 kInvalid = mg::failures::kInvalidCall;

RegionalSettings settingsFor(const QString& localeName) {
    return RegionalSettings(QLocale(localeName));
}

// All 17 significant digits and the sign of zero, so that a comparison is exact.
QString exact(double value) {
    return QString::number(value, 'g', 17);
}

constexpr double kSecond = 1.0 / 86400.0;

} // namespace

class TestConversions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void regionalSettings_data();
    void regionalSettings();
    void currentSettingsAreTheDefault();

    void numberToText_data();
    void numberToText();
    void numberTextReadsBack_data();
    void numberTextReadsBack();

    void textToNumber_data();
    void textToNumber();
    void textToInteger16_data();
    void textToInteger16();

    void dateToText_data();
    void dateToText();
    void dateToTextInEveryLocale();
    void textToDate_data();
    void textToDate();
    void dateTextReadsBack_data();
    void dateTextReadsBack();
};

void TestConversions::cleanup() {
    RegionalSettings::setCurrent(QLocale::system());
}

void TestConversions::regionalSettings_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expectedLocale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("time");

    QTest::newRow("en_US") << u"en_US"_s << u"en_US"_s << QChar(u'.') << QChar(u',') << u"$"_s
                           << u"M/d/yyyy"_s << u"h:mm:ss AP"_s;
    QTest::newRow("de_DE") << u"de_DE"_s << u"de_DE"_s << QChar(u',') << QChar(u'.') << u"€"_s
                           << u"dd.MM.yyyy"_s << u"HH:mm:ss"_s;
    QTest::newRow("C follows en_US") << u"C"_s << u"en_US"_s << QChar(u'.') << QChar(u',') << u"$"_s
                                     << u"M/d/yyyy"_s << u"h:mm:ss AP"_s;
    QTest::newRow("fr_FR") << u"fr_FR"_s << u"fr_FR"_s << QChar(u',') << QChar(0x202F) << u"€"_s
                           << u"dd/MM/yyyy"_s << u"HH:mm:ss"_s;
}

void TestConversions::regionalSettings() {
    QFETCH(QString, locale);
    QFETCH(QString, expectedLocale);
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    QFETCH(QString, currency);
    QFETCH(QString, shortDate);
    QFETCH(QString, time);

    const RegionalSettings rs = settingsFor(locale);
    QCOMPARE(rs.locale().name(), expectedLocale);
    QCOMPARE(rs.decimalSeparator(), decimal);
    QCOMPARE(rs.groupSeparator(), group);
    QCOMPARE(rs.currencySymbol(), currency);
    QCOMPARE(rs.shortDateFormat(), shortDate);
    QCOMPARE(rs.timeFormat(), time);
}

void TestConversions::currentSettingsAreTheDefault() {
    RegionalSettings::setCurrent(QLocale::c());
    QCOMPARE(RegionalSettings::current().locale().name(), u"en_US"_s);

    RegionalSettings::setCurrent(QLocale(u"de_DE"_s));
    QCOMPARE(mg::numberToText(1234.5), u"1234,5"_s);
    QCOMPARE(mg::textToNumber(u"1.234,5"_s), 1234.5);
    QVERIFY(mg::isNumeric(u"1,5"_s));
    QCOMPARE(mg::textToInteger16(u"12,5"_s), qint16(12));
    QCOMPARE(mg::dateToText(45688.25), u"31.01.2025 06:00:00"_s);
    QCOMPARE(mg::textToDate(u"31.01.2025"_s), 45688.0);
}

void TestConversions::numberToText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const double tiny = std::numeric_limits<double>::denorm_min();
    const double huge = std::numeric_limits<double>::max();
    QTest::newRow("EMI, two decimals") << u"en_US"_s << 8884.88 << u"8884.88"_s;
    QTest::newRow("one decimal") << u"en_US"_s << 1250.5 << u"1250.5"_s;
    QTest::newRow("whole number") << u"en_US"_s << 900.0 << u"900"_s;
    QTest::newRow("no thousands separator") << u"en_US"_s << 1234567.0 << u"1234567"_s;
    QTest::newRow("zero") << u"en_US"_s << 0.0 << u"0"_s;
    QTest::newRow("negative zero") << u"en_US"_s << -0.0 << u"0"_s;
    QTest::newRow("0.1 + 0.2") << u"en_US"_s << 0.1 + 0.2 << u"0.3"_s;
    QTest::newRow("1/3") << u"en_US"_s << 1.0 / 3.0 << u"0.333333333333333"_s;
    QTest::newRow("2/3 rounds up") << u"en_US"_s << 2.0 / 3.0 << u"0.666666666666667"_s;
    QTest::newRow("just below 1") << u"en_US"_s << std::nextafter(1.0, 0.0) << u"1"_s;
    QTest::newRow("15 digits fixed") << u"en_US"_s << 123456789012345.0 << u"123456789012345"_s;
    QTest::newRow("1E+14 fixed") << u"en_US"_s << 1e14 << u"100000000000000"_s;
    QTest::newRow("1E+15") << u"en_US"_s << 1e15 << u"1E+15"_s;
    QTest::newRow("rounds up to 1E+15") << u"en_US"_s << 999999999999999.9 << u"1E+15"_s;
    QTest::newRow("1E+16") << u"en_US"_s << 1e16 << u"1E+16"_s;
    QTest::newRow("1.5E+16") << u"en_US"_s << 1.5e16 << u"1.5E+16"_s;
    QTest::newRow("17 digits") << u"en_US"_s << 12345678901234567.0 << u"1.23456789012346E+16"_s;
    QTest::newRow("three exponent digits") << u"en_US"_s << 1e100 << u"1E+100"_s;
    QTest::newRow("largest double") << u"en_US"_s << huge << u"1.79769313486232E+308"_s;
    QTest::newRow("0.0001 fixed") << u"en_US"_s << 0.0001 << u"0.0001"_s;
    QTest::newRow("0.00012345 fixed") << u"en_US"_s << 0.00012345 << u"0.00012345"_s;
    QTest::newRow("1E-05") << u"en_US"_s << 1e-5 << u"1E-05"_s;
    QTest::newRow("1.5E-07") << u"en_US"_s << 1.5e-7 << u"1.5E-07"_s;
    QTest::newRow("smallest denormal") << u"en_US"_s << tiny << u"4.94065645841247E-324"_s;
    QTest::newRow("negative") << u"en_US"_s << -8884.88 << u"-8884.88"_s;
    QTest::newRow("negative fraction") << u"en_US"_s << -0.5 << u"-0.5"_s;
    QTest::newRow("negative exponent form") << u"en_US"_s << -1e-5 << u"-1E-05"_s;
    QTest::newRow("negative large") << u"en_US"_s << -2.5e20 << u"-2.5E+20"_s;
    QTest::newRow("C: EMI") << u"C"_s << 8884.88 << u"8884.88"_s;
    QTest::newRow("de_DE: decimal comma") << u"de_DE"_s << 8884.88 << u"8884,88"_s;
    QTest::newRow("de_DE: whole number") << u"de_DE"_s << 1000000.0 << u"1000000"_s;
    QTest::newRow("de_DE: 0.1 + 0.2") << u"de_DE"_s << 0.1 + 0.2 << u"0,3"_s;
    QTest::newRow("de_DE: mantissa comma") << u"de_DE"_s << 1.5e16 << u"1,5E+16"_s;
    QTest::newRow("de_DE: small") << u"de_DE"_s << -1.25e-5 << u"-1,25E-05"_s;
    QTest::newRow("fr_FR: no group separator") << u"fr_FR"_s << 10750.25 << u"10750,25"_s;
    // Whole cents below 1E+13 take a quicker path; above it the general one.
    QTest::newRow("cents below 1E+13") << u"en_US"_s << 9999999999999.99 << u"9999999999999.99"_s;
    QTest::newRow("cents at 1E+13") << u"en_US"_s << 10000000000000.01 << u"10000000000000"_s;
    QTest::newRow("negative cents") << u"de_DE"_s << -1234567890123.45 << u"-1234567890123,45"_s;
    QTest::newRow("one cent") << u"en_US"_s << 0.01 << u"0.01"_s;
}

void TestConversions::numberToText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(mg::numberToText(value, settingsFor(locale)), expected);
}

void TestConversions::numberTextReadsBack_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << u"en_US"_s;
    QTest::newRow("de_DE") << u"de_DE"_s;
}

// Over a wide spread of magnitudes: the text keeps 15 significant digits, reads
// back as a number, and that number shows as the same text again.
void TestConversions::numberTextReadsBack() {
    QFETCH(QString, locale);
    const RegionalSettings rs = settingsFor(locale);

    QRandomGenerator random(20250131);
    for (int i = 0; i < 3000; ++i) {
        const double mantissa = random.generateDouble() * 10.0;
        const int exponent = random.bounded(-40, 41);
        const double value = (i % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, exponent);
        const QString text = mg::numberToText(value, rs);
        const double read = mg::textToNumber(text, rs);
        QVERIFY2(std::fabs(read - value) <= 5e-15 * std::fabs(value),
                 qPrintable(exact(value) + u" shows as "_s + text));
        QCOMPARE(mg::numberToText(read, rs), text);
    }
}

void TestConversions::textToNumber_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("failure");
    QTest::addColumn<double>("expected");

    auto number = [](const char* name, const QString& locale, const QString& text, double value) {
        QTest::newRow(name) << locale << text << kNone << value;
    };
    auto refused = [](const char* name, const QString& locale, const QString& text,
                      qint32 failure) { QTest::newRow(name) << locale << text << failure << 0.0; };
    const QString us = u"en_US"_s;
    const QString de = u"de_DE"_s;

    // Digits, separators and exponents; the digits are correctly rounded.
    number("integer", us, u"100000"_s, 100000.0);
    number("decimal", us, u"10.75"_s, 10.75);
    number("0.1 exactly as the literal", us, u"0.1"_s, 0.1);
    number("leading decimal separator", us, u".5"_s, 0.5);
    number("trailing decimal separator", us, u"5."_s, 5.0);
    number("thousands separators", us, u"1,234,567.5"_s, 1234567.5);
    number("group size not checked", us, u"1,00"_s, 100.0);
    number("a decimal comma reads as a group", us, u"10,75"_s, 1075.0);
    number("exponent", us, u"1.5E3"_s, 1500.0);
    number("exponent lower case, signed", us, u"1.5e-3"_s, 0.0015);
    number("exponent with plus", us, u"2E+2"_s, 200.0);
    number("30 digits", us, u"123456789012345678901234567890"_s, 123456789012345678901234567890.0);
    number("2^53 + 1 ties to even", us, u"9007199254740993"_s, 9007199254740992.0);
    number("hard case near the smallest normal", us, u"2.2250738585072011e-308"_s,
           2.2250738585072011e-308);
    number("long exact 0.1", us, u"0.1000000000000000055511151231257827021181583404541015625"_s,
           0.1);
    number("largest double", us, u"1.7976931348623157E308"_s, std::numeric_limits<double>::max());
    number("denormal", us, u"1E-320"_s, 1e-320);
    number("underflow is zero", us, u"1E-400"_s, 0.0);
    number("underflow, many digits", us, u"0.000000000000000000001e-400"_s, 0.0);
    number("huge negative exponent", us, u"1E-99999999999999999999"_s, 0.0);
    number("zero with a huge exponent", us, u"0E99999999999999999999"_s, 0.0);
    number("negative zero", us, u"-0"_s, -0.0);

    // White space, signs, parentheses, currency.
    number("spaces around", us, u"  12  "_s, 12.0);
    number("tab and no-break space", us, u"\t12\u00A0"_s, 12.0);
    number("leading plus", us, u"+5"_s, 5.0);
    number("leading minus", us, u"-5.5"_s, -5.5);
    number("space after sign", us, u"- 5"_s, -5.0);
    number("trailing minus", us, u"5.5-"_s, -5.5);
    number("trailing plus", us, u"5+"_s, 5.0);
    number("parentheses", us, u"(1,234.50)"_s, -1234.5);
    number("spaces inside parentheses", us, u"( 5 )"_s, -5.0);
    number("currency before", us, u"$1,234.50"_s, 1234.5);
    number("currency after", us, u"5$"_s, 5.0);
    number("sign then currency", us, u"-$5"_s, -5.0);
    number("currency then sign", us, u"$-5"_s, -5.0);
    number("currency and trailing sign", us, u"$5-"_s, -5.0);
    number("currency in parentheses", us, u"($5)"_s, -5.0);
    number("currency with exponent", us, u"$1E3"_s, 1000.0);

    // &H and &O whole numbers.
    number("hex", us, u"&HFF"_s, 255.0);
    number("hex lower case", us, u"&hff"_s, 255.0);
    number("hex 16-bit -1", us, u"&HFFFF"_s, -1.0);
    number("hex 16-bit minimum", us, u"&H8000"_s, -32768.0);
    number("hex past 16 bits", us, u"&H10000"_s, 65536.0);
    number("hex leading zeros", us, u"&H0000FFFF"_s, -1.0);
    number("hex 32-bit maximum", us, u"&H7FFFFFFF"_s, 2147483647.0);
    number("hex 32-bit -1", us, u"&HFFFFFFFF"_s, -1.0);
    number("hex with spaces around", us, u" &H10 "_s, 16.0);
    number("octal", us, u"&O17"_s, 15.0);
    number("octal 16-bit -1", us, u"&o177777"_s, -1.0);
    number("octal past 16 bits", us, u"&O200000"_s, 65536.0);
    number("octal 32-bit -1", us, u"&O37777777777"_s, -1.0);

    // Another locale's separators and currency.
    number("C follows en_US", u"C"_s, u"$1,234.5"_s, 1234.5);
    number("de_DE decimal comma", de, u"10,75"_s, 10.75);
    number("de_DE thousands point", de, u"1.234.567,89"_s, 1234567.89);
    number("de_DE point is a group separator", de, u"1.5"_s, 15.0);
    number("de_DE currency after", de, u"1.234,50 €"_s, 1234.5);
    number("de_DE currency in parentheses", de, u"(5 €)"_s, -5.0);
    number("de_DE exponent", de, u"-1,5E3"_s, -1500.0);
    number("fr_FR narrow no-break space group", u"fr_FR"_s, u"1\u202F234,5"_s, 1234.5);

    // Not numbers.
    refused("empty", us, QString(), kMismatch);
    refused("spaces only", us, u"   "_s, kMismatch);
    refused("letters", us, u"abc"_s, kMismatch);
    refused("NaN", us, u"NaN"_s, kMismatch);
    refused("nan", us, u"nan"_s, kMismatch);
    refused("inf", us, u"inf"_s, kMismatch);
    refused("Infinity", us, u"-Infinity"_s, kMismatch);
    refused("lone minus", us, u"-"_s, kMismatch);
    refused("lone plus", us, u"+"_s, kMismatch);
    refused("lone decimal separator", us, u"."_s, kMismatch);
    refused("lone group separator", us, u","_s, kMismatch);
    refused("lone currency", us, u"$"_s, kMismatch);
    refused("empty parentheses", us, u"()"_s, kMismatch);
    refused("trailing garbage", us, u"12abc"_s, kMismatch);
    refused("digits apart", us, u"1 2"_s, kMismatch);
    refused("two decimal separators", us, u"1.2.3"_s, kMismatch);
    refused("group separator first", us, u",5"_s, kMismatch);
    refused("group separator last", us, u"5,"_s, kMismatch);
    refused("group separators doubled", us, u"5,,000"_s, kMismatch);
    refused("group separator in the fraction", us, u"1.234,5"_s, kMismatch);
    refused("two signs", us, u"--5"_s, kMismatch);
    refused("leading and trailing sign", us, u"-5-"_s, kMismatch);
    refused("sign inside parentheses", us, u"(-5)"_s, kMismatch);
    refused("sign before parentheses", us, u"-(5)"_s, kMismatch);
    refused("unclosed parenthesis", us, u"(5"_s, kMismatch);
    refused("closing parenthesis only", us, u"5)"_s, kMismatch);
    refused("two currency symbols", us, u"$5$"_s, kMismatch);
    refused("other currency", us, u"5 €"_s, kMismatch);
    refused("exponent without digits", us, u"1E"_s, kMismatch);
    refused("exponent with sign only", us, u"1E+"_s, kMismatch);
    refused("fractional exponent", us, u"1E5.5"_s, kMismatch);
    refused("exponent alone", us, u"E5"_s, kMismatch);
    refused("C hexadecimal", us, u"0x10"_s, kMismatch);
    refused("non-ASCII digits", us, u"\u0661\u0662"_s, kMismatch);
    refused("hex without digits", us, u"&H"_s, kMismatch);
    refused("hex bad digit", us, u"&HG"_s, kMismatch);
    refused("hex digits apart", us, u"&H 1"_s, kMismatch);
    refused("hex with a sign", us, u"-&H1"_s, kMismatch);
    refused("hex fraction", us, u"&H1.5"_s, kMismatch);
    refused("octal bad digit", us, u"&O8"_s, kMismatch);
    refused("unknown radix", us, u"&X1"_s, kMismatch);
    refused("ampersand alone", us, u"&"_s, kMismatch);
    refused("bad digit after many", us, u"&HFFFFFFFFFFZ"_s, kMismatch);
    refused("de_DE dollar", de, u"$5"_s, kMismatch);
    refused("de_DE two decimal commas", de, u"1,2,3"_s, kMismatch);

    // Beyond the double range.
    refused("1E309", us, u"1E309"_s, kOverflow);
    refused("-1E309", us, u"-1E309"_s, kOverflow);
    refused("just past the largest double", us, u"1.8E308"_s, kOverflow);
    refused("huge exponent", us, u"1E99999999999999999999"_s, kOverflow);
    refused("400 digits", us, QString(400, u'9'), kOverflow);
    refused("fraction with a huge exponent", us, u"0.001E312"_s, kOverflow);
    refused("hex past 32 bits", us, u"&H100000000"_s, kOverflow);
    refused("octal past 32 bits", us, u"&O40000000000"_s, kOverflow);
}

void TestConversions::textToNumber() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(qint32, failure);
    QFETCH(double, expected);

    const RegionalSettings rs = settingsFor(locale);
    double actual = 0.0;
    QCOMPARE(failureNumberOf([&] { actual = mg::textToNumber(text, rs); }), failure);
    QCOMPARE(mg::isNumeric(text, rs), failure == kNone);
    if (failure == kNone)
        QCOMPARE(exact(actual), exact(expected));
}

void TestConversions::textToInteger16_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("failure");
    QTest::addColumn<int>("expected");

    const QString us = u"en_US"_s;
    QTest::newRow("whole") << us << u"12"_s << kNone << 12;
    QTest::newRow("12.5 to even") << us << u"12.5"_s << kNone << 12;
    QTest::newRow("13.5 to even") << us << u"13.5"_s << kNone << 14;
    QTest::newRow("0.5 to even") << us << u"0.5"_s << kNone << 0;
    QTest::newRow("-0.5 to even") << us << u"-0.5"_s << kNone << 0;
    QTest::newRow("-12.5 to even") << us << u"-12.5"_s << kNone << -12;
    QTest::newRow("-13.5 to even") << us << u"-13.5"_s << kNone << -14;
    QTest::newRow("below half") << us << u"12.49"_s << kNone << 12;
    QTest::newRow("above half") << us << u"12.51"_s << kNone << 13;
    QTest::newRow("negative above half") << us << u"-12.51"_s << kNone << -13;
    QTest::newRow("maximum") << us << u"32767"_s << kNone << 32767;
    QTest::newRow("rounds down to maximum") << us << u"32767.4"_s << kNone << 32767;
    QTest::newRow("32767.5 rounds to 32768") << us << u"32767.5"_s << kOverflow << 0;
    QTest::newRow("32768") << us << u"32768"_s << kOverflow << 0;
    QTest::newRow("minimum") << us << u"-32768"_s << kNone << -32768;
    QTest::newRow("-32768.5 rounds to even") << us << u"-32768.5"_s << kNone << -32768;
    QTest::newRow("-32768.6") << us << u"-32768.6"_s << kOverflow << 0;
    QTest::newRow("tenure of 40000") << us << u"40000"_s << kOverflow << 0;
    QTest::newRow("very large") << us << u"1E300"_s << kOverflow << 0;
    QTest::newRow("beyond the double range") << us << u"1E400"_s << kOverflow << 0;
    QTest::newRow("hex -1") << us << u"&HFFFF"_s << kNone << -1;
    QTest::newRow("hex past 16 bits") << us << u"&H10000"_s << kOverflow << 0;
    QTest::newRow("parentheses") << us << u"(12.5)"_s << kNone << -12;
    QTest::newRow("not a number") << us << u"twelve"_s << kMismatch << 0;
    QTest::newRow("empty") << us << QString() << kMismatch << 0;
    QTest::newRow("de_DE decimal comma") << u"de_DE"_s << u"13,5"_s << kNone << 14;
}

void TestConversions::textToInteger16() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(qint32, failure);
    QFETCH(int, expected);

    qint16 actual = 0;
    QCOMPARE(failureNumberOf([&] { actual = mg::textToInteger16(text, settingsFor(locale)); }),
             failure);
    if (failure == kNone)
        QCOMPARE(int(actual), expected);
}

void TestConversions::dateToText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<qint32>("failure");
    QTest::addColumn<QString>("expected");

    const QString us = u"en_US"_s;
    const QString de = u"de_DE"_s;
    QTest::newRow("date only") << us << 45688.0 << kNone << u"1/31/2025"_s;
    QTest::newRow("morning") << us << 45688.25 << kNone << u"1/31/2025 6:00:00 AM"_s;
    QTest::newRow("evening") << us << 45688.75 << kNone << u"1/31/2025 6:00:00 PM"_s;
    QTest::newRow("noon") << us << 45688.5 << kNone << u"1/31/2025 12:00:00 PM"_s;
    QTest::newRow("date zero") << us << 0.0 << kNone << u"12:00:00 AM"_s;
    QTest::newRow("date zero with time") << us << 0.75 << kNone << u"6:00:00 PM"_s;
    QTest::newRow("day one") << us << 1.0 << kNone << u"12/31/1899"_s;
    QTest::newRow("negative date") << us << -1.0 << kNone << u"12/29/1899"_s;
    QTest::newRow("negative date with time") << us << -1.25 << kNone << u"12/29/1899 6:00:00 AM"_s;
    QTest::newRow("rounds to the second")
        << us << 45688.0 + 1.6 * kSecond << kNone << u"1/31/2025 12:00:02 AM"_s;
    QTest::newRow("rounds down to no time")
        << us << 45688.0 + 0.4 * kSecond << kNone << u"1/31/2025"_s;
    QTest::newRow("rounds up to the next day")
        << us << 45688.0 + 86399.6 * kSecond << kNone << u"2/1/2025"_s;
    QTest::newRow("first valid day") << us << -657434.0 << kNone << u"1/1/0100"_s;
    QTest::newRow("last moment of 9999")
        << us << 2958465.0 + 86399.9 * kSecond << kNone << u"12/31/9999 11:59:59 PM"_s;
    QTest::newRow("C follows en_US") << u"C"_s << 45688.25 << kNone << u"1/31/2025 6:00:00 AM"_s;
    QTest::newRow("de_DE date only") << de << 45688.0 << kNone << u"31.01.2025"_s;
    QTest::newRow("de_DE with time") << de << 45688.75 << kNone << u"31.01.2025 18:00:00"_s;
    QTest::newRow("de_DE date zero") << de << 0.0 << kNone << u"00:00:00"_s;
    QTest::newRow("de_DE negative date with time")
        << de << -1.25 << kNone << u"29.12.1899 06:00:00"_s;
    QTest::newRow("before the first day") << us << -657435.0 << kInvalid << QString();
    QTest::newRow("after the last day") << us << 2958466.0 << kInvalid << QString();
    QTest::newRow("NaN") << us << std::numeric_limits<double>::quiet_NaN() << kInvalid << QString();
}

// Every locale's short date, whatever its digits, names and order, is what
// Qt's own formatting of the same format gives.
void TestConversions::dateToTextInEveryLocale() {
    const auto all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : all) {
        const mg::RegionalSettings rs(locale);
        for (const QDate day : {QDate(2025, 1, 31), QDate(1601, 12, 5), QDate(9999, 12, 31)}) {
            const QString expected = rs.locale().toString(day, rs.shortDateFormat());
            QCOMPARE(mg::dateToText(mg::date::fromQDate(day), rs), expected);
        }
    }
}

void TestConversions::dateToText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(qint32, failure);
    QFETCH(QString, expected);

    QString actual;
    QCOMPARE(failureNumberOf([&] { actual = mg::dateToText(value, settingsFor(locale)); }),
             failure);
    QCOMPARE(actual, expected);
}

void TestConversions::textToDate_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("failure");
    QTest::addColumn<double>("expected");

    const QString us = u"en_US"_s;
    const QString de = u"de_DE"_s;
    QTest::newRow("short date") << us << u"1/31/2025"_s << kNone << 45688.0;
    QTest::newRow("leading zeros") << us << u"01/31/2025"_s << kNone << 45688.0;
    QTest::newRow("two-digit year") << us << u"1/31/25"_s << kNone << 45688.0;
    QTest::newRow("two-digit year 29") << us << u"12/31/29"_s << kNone << 47483.0;
    QTest::newRow("two-digit year 30") << us << u"1/1/30"_s << kNone << 10959.0;
    QTest::newRow("spaces around") << us << u"  1/31/2025 "_s << kNone << 45688.0;
    QTest::newRow("leap day") << us << u"2/29/2024"_s << kNone << 45351.0;
    QTest::newRow("first valid day") << us << u"1/1/0100"_s << kNone << -657434.0;
    QTest::newRow("with time") << us << u"1/31/2025 6:00:00 AM"_s << kNone << 45688.25;
    QTest::newRow("with afternoon time") << us << u"1/31/2025 6:00:00 PM"_s << kNone << 45688.75;
    QTest::newRow("lower-case pm") << us << u"1/31/2025 6:00:00 pm"_s << kNone << 45688.75;
    QTest::newRow("time without seconds") << us << u"1/31/2025 6:00 PM"_s << kNone << 45688.75;
    QTest::newRow("24-hour time") << us << u"1/31/2025 18:00:00"_s << kNone << 45688.75;
    QTest::newRow("negative date with time") << us << u"12/29/1899 6:00:00 AM"_s << kNone << -1.25;
    QTest::newRow("time alone") << us << u"12:00:00 AM"_s << kNone << 0.0;
    QTest::newRow("afternoon alone") << us << u"6:00:00 PM"_s << kNone << 0.75;
    QTest::newRow("C follows en_US") << u"C"_s << u"1/31/2025"_s << kNone << 45688.0;
    QTest::newRow("de_DE") << de << u"31.01.2025"_s << kNone << 45688.0;
    QTest::newRow("de_DE no leading zeros") << de << u"1.2.2025"_s << kNone << 45689.0;
    QTest::newRow("de_DE two-digit year") << de << u"31.01.25"_s << kNone << 45688.0;
    QTest::newRow("de_DE with time") << de << u"31.01.2025 06:00:00"_s << kNone << 45688.25;
    QTest::newRow("de_DE time alone") << de << u"18:00:00"_s << kNone << 0.75;

    QTest::newRow("empty") << us << QString() << kMismatch << 0.0;
    QTest::newRow("letters") << us << u"tomorrow"_s << kMismatch << 0.0;
    QTest::newRow("February 30") << us << u"2/30/2025"_s << kMismatch << 0.0;
    QTest::newRow("month 13") << us << u"13/1/2025"_s << kMismatch << 0.0;
    QTest::newRow("month 0") << us << u"0/1/2025"_s << kMismatch << 0.0;
    QTest::newRow("no year") << us << u"1/31"_s << kMismatch << 0.0;
    QTest::newRow("three-digit year") << us << u"1/31/202"_s << kMismatch << 0.0;
    QTest::newRow("year 99") << us << u"1/1/0099"_s << kMismatch << 0.0;
    QTest::newRow("trailing garbage") << us << u"1/31/2025x"_s << kMismatch << 0.0;
    QTest::newRow("time without a space") << us << u"1/31/20256:00:00 AM"_s << kMismatch << 0.0;
    QTest::newRow("hour 25") << us << u"1/31/2025 25:00:00"_s << kMismatch << 0.0;
    QTest::newRow("minute 60") << us << u"1/31/2025 12:60:00"_s << kMismatch << 0.0;
    QTest::newRow("13 PM") << us << u"1/31/2025 13:00:00 PM"_s << kMismatch << 0.0;
    QTest::newRow("de_DE date under en_US") << us << u"31.01.2025"_s << kMismatch << 0.0;
    QTest::newRow("en_US date under de_DE") << de << u"1/31/2025"_s << kMismatch << 0.0;
}

void TestConversions::textToDate() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(qint32, failure);
    QFETCH(double, expected);

    double actual = 0.0;
    QCOMPARE(failureNumberOf([&] { actual = mg::textToDate(text, settingsFor(locale)); }), failure);
    if (failure == kNone)
        QCOMPARE(exact(actual), exact(expected));
}

void TestConversions::dateTextReadsBack_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");

    for (const QString& locale : {u"en_US"_s, u"de_DE"_s, u"fr_FR"_s}) {
        const QByteArray name = locale.toLatin1();
        QTest::newRow((name + " date").constData()) << locale << 45688.0;
        QTest::newRow((name + " date and time").constData()) << locale << 45688.0 + 45296 * kSecond;
        QTest::newRow((name + " date zero").constData()) << locale << 0.0;
        QTest::newRow((name + " time alone").constData()) << locale << 86399 * kSecond;
        QTest::newRow((name + " negative").constData()) << locale << -1.0 - 3723 * kSecond;
        QTest::newRow((name + " first day").constData()) << locale << -657434.0;
        QTest::newRow((name + " last day").constData()) << locale << 2958465.0;
    }
}

// What the date picker stores is read back as the same date.
void TestConversions::dateTextReadsBack() {
    QFETCH(QString, locale);
    QFETCH(double, value);

    const RegionalSettings rs = settingsFor(locale);
    const QString text = mg::dateToText(value, rs);
    const double read = mg::textToDate(text, rs);
    QVERIFY2(std::fabs(read - value) < 0.5 * kSecond,
             qPrintable(text + u" reads as "_s + exact(read)));
    QCOMPARE(mg::dateToText(read, rs), text);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_Conversions.moc"
