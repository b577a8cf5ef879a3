// The start date as the main window remembers it. The key "DateTimePicker1"
// holds its short date text, as the window has always written it; that text
// reads back only under the locale that wrote it (a user may switch locales,
// and some locales write their own digits). Beside it, in the same write,
// "DateTimePicker1.Iso" holds the date as yyyy-MM-dd, which every locale
// reads, and "DateTimePicker1.Locale" the locale whose short date the text
// is, as language, script and territory ("fa_Arab_IR").
//
// Read back: the ISO date when the text is the one written with it (so no
// other program, nor an older version of this one, wrote the text since);
// otherwise the text, under the current locale, else under the locale that
// wrote it where that is known. Only a date the picker can show counts.
#pragma once

#include "base/RegionalSettings.h"

#include <QString>
#include <optional>

namespace mg::main_window {

struct RememberedDate {
    QString text;   // "DateTimePicker1"
    QString iso;    // "DateTimePicker1.Iso"
    QString locale; // "DateTimePicker1.Locale"

    static constexpr const char* kTextKey = "DateTimePicker1";
    static constexpr const char* kIsoKey = "DateTimePicker1.Iso";
    static constexpr const char* kLocaleKey = "DateTimePicker1.Locale";
};

// What the window writes for the date value (a whole day) under rs.
RememberedDate rememberedDate(double dateValue, const RegionalSettings& rs);

// The date value the remembered keys give under rs, or nothing.
std::optional<double> restoredDate(const RememberedDate& stored, const RegionalSettings& rs);

} // namespace mg::main_window
