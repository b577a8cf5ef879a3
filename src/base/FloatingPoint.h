// The floating-point fault test that follows every arithmetic step of the
// engine. Invalid operations, divisions by zero and overflows all end in a
// value that is not finite (and so does any step fed with one), while
// underflow and inexact results stay finite: checking the result is enough.
#pragma once

#include "base/Failure.h"

#include <cmath>

namespace mg::fp {

inline double checked(double result) {
    if (!std::isfinite(result))
        throw Failure(16, failures::runtimeSource(), QStringLiteral("Floating-point error"));
    return result;
}

} // namespace mg::fp
