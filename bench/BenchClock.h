// The one clock that a benchmark and the child processes it starts share.
#pragma once

#include <ctime>

namespace mgbench {

// CLOCK_MONOTONIC in nanoseconds.
inline long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

} // namespace mgbench
