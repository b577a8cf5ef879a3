// The six tests the loan's three typed inputs pass before anything is
// calculated, in their order: all emptiness tests first, then the numeric
// ones, each with the message the user sees, and the handover of the texts
// to the loan. Shared by the window, the command line and the fuzzer, so all
// judge and word bad input alike.
#pragma once

#include "base/Conversions.h"
#include "engine/clsLoanDetails.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace mg::input_rules {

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
    // In English, as the main window shows it; the planner and the command
    // line translate it (context "mg::input_rules").
    const char* message;
};

inline constexpr std::array<InputTest, 6> kInputTests{{
    {LoanInput::Principal, isBlankInput,
     QT_TRANSLATE_NOOP("mg::input_rules", "You forgot to input principal amount.")},
    {LoanInput::Months, isBlankInput,
     QT_TRANSLATE_NOOP("mg::input_rules", "You forgot to input tenure months.")},
    {LoanInput::Rate, isBlankInput,
     QT_TRANSLATE_NOOP("mg::input_rules", "You forgot to input interest rate.")},
    {LoanInput::Principal, isNotNumericInput,
     QT_TRANSLATE_NOOP("mg::input_rules", "Principal amount must be numeric entry.")},
    {LoanInput::Months, isNotNumericInput,
     QT_TRANSLATE_NOOP("mg::input_rules", "Tenure months must be numeric entry.")},
    {LoanInput::Rate, isNotNumericInput,
     QT_TRANSLATE_NOOP("mg::input_rules", "Interest rate must be numeric entry.")},
}};

// The first test the three typed texts fail, or none.
inline const InputTest* firstFailedInputTest(const QString& principal, const QString& months,
                                             const QString& rate) {
    for (const InputTest& test : kInputTests) {
        const QString& text = test.input == LoanInput::Principal ? principal
                              : test.input == LoanInput::Months  ? months
                                                                 : rate;
        if (test.fails(text))
            return &test;
    }
    return nullptr;
}

// Hands the typed inputs over to the loan, converted in this order; the
// months raise the overflow failure beyond 16 bits.
inline void setLoanInputs(engine::clsLoanDetails& loan, const QString& principal,
                          const QString& months, const QString& rate, double startDate) {
    loan.setPrincipleAmount(textToNumber(principal));
    loan.setTenure(textToInteger16(months));
    loan.setInterestRate(textToNumber(rate));
    loan.setStartDate(startDate);
}

} // namespace mg::input_rules
