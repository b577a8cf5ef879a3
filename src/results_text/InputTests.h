// The six tests the loan's three typed inputs pass before anything is
// calculated, in their order: all emptiness tests first, then the numeric
// ones, each with the message the user sees. Shared by the window and the
// command line so both judge and word bad input alike.
#pragma once

#include "Conversions.h"

#include <QString>
#include <array>

namespace mg {

enum class LoanInput { Principal, Months, Rate };

// Empty as the user sees it: nothing but spaces (tabs and other blanks count
// as text, which the numeric test then rejects or accepts).
inline bool isBlankInput(const QString& text) {
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

inline bool isNotNumericInput(const QString& text) {
    return !isNumeric(text);
}

struct InputTest {
    LoanInput input;
    bool (*fails)(const QString&);
    const char* message;
};

inline constexpr std::array<InputTest, 6> kInputTests{{
    {LoanInput::Principal, isBlankInput, "You forgot to input principal amount."},
    {LoanInput::Months, isBlankInput, "You forgot to input tenure months."},
    {LoanInput::Rate, isBlankInput, "You forgot to input interest rate."},
    {LoanInput::Principal, isNotNumericInput, "Principal amount must be numeric entry."},
    {LoanInput::Months, isNotNumericInput, "Tenure months must be numeric entry."},
    {LoanInput::Rate, isNotNumericInput, "Interest rate must be numeric entry."},
}};

} // namespace mg
