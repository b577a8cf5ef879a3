// Fuzzes the reading of typed text: the number conversions behind the
// Calculate command's input tests (isNumeric, textToNumber, textToInteger16)
// and the date reading that restores the start-date picker from the settings
// store, whose file anyone can edit. Each input is read as UTF-8 and as
// UTF-16 (unpaired surrogates included), under United States and German
// conventions. Beyond "no crash, no sanitizer report", the conversions must
// agree with each other and read their own output back.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"

#include <QString>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using mg::Failure;
using mg::RegionalSettings;
namespace failures = mg::failures;

[[noreturn]] void fail(const char* what, const QString& text, const RegionalSettings& rs) {
    std::fprintf(stderr, "text_to_number: %s for \"%s\" under %s\n", what, qUtf8Printable(text),
                 qUtf8Printable(rs.locale().name()));
    std::abort();
}

void checkNumber(const QString& text, const RegionalSettings& rs) {
    const bool numeric = mg::isNumeric(text, rs);
    double value = 0.0;
    qint32 failure = 0;
    try {
        value = mg::textToNumber(text, rs);
    } catch (const Failure& f) {
        failure = f.number();
    }
    if (numeric != (failure == 0))
        fail("isNumeric disagrees with textToNumber", text, rs);
    if (failure != 0 && failure != failures::kTypeMismatch && failure != failures::kOverflow)
        fail("textToNumber raised an unexpected failure", text, rs);
    if (failure == 0 && !std::isfinite(value))
        fail("textToNumber gave a value that is not finite", text, rs);

    qint32 failure16 = 0;
    qint16 whole = 0;
    try {
        whole = mg::textToInteger16(text, rs);
    } catch (const Failure& f) {
        failure16 = f.number();
    }
    if (failure != 0) {
        if (failure16 != failure)
            fail("textToInteger16 failed differently from textToNumber", text, rs);
    } else {
        // The default rounding mode rounds half to even, as the tenure must.
        const double nearest = std::nearbyint(value);
        const bool fits = nearest >= -32768.0 && nearest <= 32767.0;
        if (fits && (failure16 != 0 || whole != nearest))
            fail("textToInteger16 did not round half to even", text, rs);
        if (!fits && failure16 != failures::kOverflow)
            fail("textToInteger16 did not overflow", text, rs);
    }

    // Fifteen significant digits survive a trip through a double (DBL_DIG), so
    // the text the window shows for a normal number reads back to that text;
    // above the largest 15-digit number below DBL_MAX the text rounds up out of
    // the double range and reads as an overflow, as it always has.
    constexpr double kLargestShown = 1.79769313486231e308;
    if (failure == 0 && std::fabs(value) >= DBL_MIN && std::fabs(value) <= kLargestShown) {
        const QString shown = mg::numberToText(value, rs);
        double back = 0.0;
        try {
            back = mg::textToNumber(shown, rs);
        } catch (const Failure&) {
            fail("the text of a number does not read back", shown, rs);
        }
        if (mg::numberToText(back, rs) != shown)
            fail("the text of a number reads back as another number", shown, rs);
    }
}

void checkDate(const QString& text, const RegionalSettings& rs) {
    double value = 0.0;
    try {
        value = mg::textToDate(text, rs);
    } catch (const Failure& f) {
        if (f.number() != failures::kTypeMismatch)
            fail("textToDate raised an unexpected failure", text, rs);
        return;
    }
    if (!mg::date::isValid(value))
        fail("textToDate gave no valid date", text, rs);
    // What the picker saves must restore the same day and time.
    const QString shown = mg::dateToText(value, rs);
    try {
        if (mg::dateToText(mg::textToDate(shown, rs), rs) != shown)
            fail("the text of a date reads back as another date", shown, rs);
    } catch (const Failure&) {
        fail("the text of a date does not read back", shown, rs);
    }
}

void checkText(const QString& text) {
    static const RegionalSettings unitedStates(QLocale(QLocale::English, QLocale::UnitedStates));
    static const RegionalSettings germany(QLocale(QLocale::German, QLocale::Germany));
    for (const RegionalSettings* rs : {&unitedStates, &germany}) {
        checkNumber(text, *rs);
        checkDate(text, *rs);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkText(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    // The same bytes as UTF-16 code units, copied so they are aligned.
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    checkText(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
