#include "platform/RandomDraw.h"

#include <bit>
#include <cstdint>
#include <random>

namespace mg::platform {
namespace {

struct State {
    float seed = 0.0f;
    std::mt19937_64 generator{0};
    std::function<double()> draw;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void RandomDraw::Randomize(float seed) {
    // Every bit of the seed counts, so seeds a fraction of a second apart
    // start different sequences.
    state().seed = seed;
    state().generator.seed(std::bit_cast<std::uint32_t>(seed));
}

double RandomDraw::Rnd() {
    if (state().draw)
        return state().draw();
    // The top 53 bits as the fraction: exactly uniform on a grid of 2^-53, and
    // never 1 (which a rounding distribution may give).
    return static_cast<double>(state().generator() >> 11) * 0x1.0p-53;
}

float RandomDraw::seed() {
    return state().seed;
}

void RandomDraw::setOverride(std::function<double()> draw) {
    state().draw = std::move(draw);
}

} // namespace mg::platform
