// The engine's shared random numbers, and the override that makes a whole run repeatable.
#pragma once

#include <cstdint>

namespace kovra {

// Uniform between the two, in either order.
float randomFloat(float from, float to);

// Whoever seeds a generator passes the seed through here. Once the seeds are fixed the answers
// follow from that one number; they still differ from call to call, as seeds taken from the time do.
std::uint32_t chooseSeed(std::uint32_t wanted);
// Also seeds the shared generator and those of the C library.
void fixRandomSeeds(std::uint32_t seed);

} // namespace kovra
