#pragma once

#include <cstdint>

// Draws from the one Mersenne Twister that the whole game shares, so that a seed repeats a run.
namespace tunorra {

void seedRandom(std::uint32_t seed);
// Both ends included.
int randomInt(int low, int high);
// From `low` up to, not including, `high`.
float randomFloat(float low = 0, float high = 1);

} // namespace tunorra
