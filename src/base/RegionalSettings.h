// The user's regional settings as the conversions follow them: separators,
// currency symbol, date and time formats, taken from a QLocale once.
#pragma once

#include <QLocale>
#include <QString>

namespace mg {

// The conventions the conversions follow, taken from a QLocale. The C/POSIX
// locale follows United States English conventions.
class RegionalSettings {
public:
    explicit RegionalSettings(const QLocale& locale);

    // The user's settings (QLocale::system()), unless a test has set others.
    static const RegionalSettings& current();
    static void setCurrent(const QLocale& locale); // tests and the command line

    const QLocale& locale() const { return m_locale; }
    QChar decimalSeparator() const { return m_decimal; }
    QChar groupSeparator() const { return m_group; }
    const QString& currencySymbol() const { return m_currency; }
    const QString& shortDateFormat() const { return m_shortDate; } // four-digit year
    const QString& timeFormat() const { return m_time; }           // with seconds, no zone
    bool plainDigits() const { return m_plainDigits; }             // digits 0-9, not native ones

private:
    QLocale m_locale;
    QChar m_decimal;
    QChar m_group;
    QString m_currency;
    QString m_shortDate;
    QString m_time;
    bool m_plainDigits;
};

} // namespace mg
