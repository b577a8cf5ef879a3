#include "base/RegionalSettings.h"

#include "base/DateFormatTokens.h"

namespace mg {
namespace {

using format::fourDigitYear;
using format::withoutTimeZone;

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

} // namespace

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

} // namespace mg
