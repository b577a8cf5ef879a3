// Helpers shared by the engine's tests: exact comparison of doubles (QCOMPARE
// compares them fuzzily, which would hide a wrong last bit or a cent that went
// the wrong way) and catching the failure a call raises.
#pragma once

#include "base/Failure.h"
#include "support/FailureOf.h"

#include <QString>
#include <QTest>
#include <cmath>
#include <optional>

namespace mg::test {

// Enough digits to tell any two doubles apart.
inline QString repr(double value) {
    return QString::number(value, 'g', 17);
}

inline bool sameDouble(double actual, double expected) {
    return actual == expected || (std::isnan(actual) && std::isnan(expected));
}

using mgtest::failureOf;

} // namespace mg::test

// Bit-for-bit equality (NaN equals NaN), reporting both values in full.
#define MG_COMPARE_EXACT(actual, expected)                                                         \
    do {                                                                                           \
        const double mgActual = (actual);                                                          \
        const double mgExpected = (expected);                                                      \
        if (!mg::test::sameDouble(mgActual, mgExpected))                                           \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3")                               \
                                 .arg(QStringLiteral(#actual), mg::test::repr(mgActual),           \
                                      mg::test::repr(mgExpected))));                               \
    } while (false)

// The component failure error with the source that callers of CalculateEMI see.
#define MG_VERIFY_COMPONENT_FAILURE(optionalFailure)                                               \
    do {                                                                                           \
        QVERIFY2((optionalFailure).has_value(), "expected the component failure error");           \
        QCOMPARE((optionalFailure)->number(), -2147221404);                                        \
        QCOMPARE((optionalFailure)->source(),                                                      \
                 QStringLiteral("Quillstone.clsLoanDetails.CalculateEMI"));                        \
        QCOMPARE((optionalFailure)->description(),                                                 \
                 QStringLiteral("clsLoanDetails component failure"));                              \
    } while (false)
