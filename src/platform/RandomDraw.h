// The program's pseudo-random draw: seeded from a single-precision number,
// each draw a uniform value r with 0 <= r < 1. Tests replace the draws with
// values of their own; the seed is still kept, so they can check it.
#pragma once

#include <functional>

namespace mg::platform {

class RandomDraw {
public:
    // Starts the sequence anew from seed.
    static void Randomize(float seed);
    // The next value of the sequence, 0 <= r < 1.
    static double Rnd();
    // The seed the last Randomize was given (0 before the first).
    static float seed();

    // Replaces the draws (tests); an empty function restores the generator.
    static void setOverride(std::function<double()> draw);
};

} // namespace mg::platform
