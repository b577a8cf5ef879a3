// Catching the failure a call raises, for the tests that check which one.
#pragma once

#include "base/Failure.h"

#include <optional>

namespace mgtest {

// The failure that body raised, or nothing when it returned normally.
template <typename Body> std::optional<mg::Failure> failureOf(Body&& body) {
    try {
        body();
    } catch (const mg::Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

// The number of the failure that body raised, 0 when it raised none.
template <typename Body> qint32 failureNumberOf(Body&& body) {
    const std::optional<mg::Failure> failure = failureOf(std::forward<Body>(body));
    return failure ? failure->number() : 0;
}

} // namespace mgtest
