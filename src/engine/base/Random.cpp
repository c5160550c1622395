/*
 * Draws from one shared generator, seeded by the random device until seeds are fixed; from then on
 * chooseSeed ignores its argument and draws from fixedSeeds.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace kovra {

namespace {

std::optional<std::mt19937> fixedSeeds;

std::mt19937& generator() {
    static std::mt19937 shared{std::random_device{}()};
    return shared;
}

} // namespace

float randomFloat(float from, float to) {
    return from + (to - from) * std::uniform_real_distribution<float>()(generator());
}

std::uint32_t chooseSeed(std::uint32_t wanted) {
    return fixedSeeds ? (*fixedSeeds)() : wanted;
}

void fixRandomSeeds(std::uint32_t seed) {
    fixedSeeds.emplace(seed);
    // Needs fixedSeeds set first, or chooseSeed would hand back the 0.
    generator().seed(chooseSeed(0));
    srand48(chooseSeed(0));
    std::srand(chooseSeed(0));
}

} // namespace kovra
