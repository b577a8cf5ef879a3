#include "main_window/RememberedDate.h"

#include "base/Conversions.h"
#include "base/DateValue.h"

#include <QDate>

namespace mg::main_window {
namespace {

// The picker's range.
const QDate kFirstDay(1601, 1, 1);
const QDate kLastDay(9999, 12, 31);

std::optional<double> pickable(double dateValue) {
    const QDate day = date::toQDate(dateValue);
    if (!day.isValid() || day < kFirstDay || day > kLastDay)
        return std::nullopt;
    return date::fromQDate(day); // the day alone: the picker holds no time
}

std::optional<double> readText(const QString& text, const RegionalSettings& rs) {
    try {
        return pickable(textToDate(text, rs));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The locale's language, script and territory, which QLocale reads back as
// the same locale (its name() leaves the script out: bm_ML for bm_Nkoo_ML).
QString localeName(const QLocale& locale) {
    return QLocale::languageToCode(locale.language()) + u'_' +
           QLocale::scriptToCode(locale.script()) + u'_' +
           QLocale::territoryToCode(locale.territory());
}

} // namespace

RememberedDate rememberedDate(double dateValue, const RegionalSettings& rs) {
    return {dateToText(dateValue, rs), date::toQDate(dateValue).toString(Qt::ISODate),
            localeName(rs.locale())};
}

std::optional<double> restoredDate(const RememberedDate& stored, const RegionalSettings& rs) {
    const QDate iso = QDate::fromString(stored.iso, Qt::ISODate);
    const std::optional<RegionalSettings> writer =
        stored.locale.isEmpty() ? std::nullopt
                                : std::optional<RegionalSettings>(QLocale(stored.locale));
    if (iso.isValid() && writer) {
        try {
            const double value = date::fromQDate(iso);
            if (dateToText(value, *writer) == stored.text)
                return pickable(value);
        } catch (const std::exception&) {
        }
    }
    if (const std::optional<double> value = readText(stored.text, rs))
        return value;
    if (writer)
        return readText(stored.text, *writer);
    return std::nullopt;
}

} // namespace mg::main_window
