/*
 * One generator, made on first use with a seed from the system, serves both draws; seeding it
 * again restarts its sequence.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace tunorra {
namespace {

std::mt19937& generator() {
    static std::mt19937 twister{std::random_device{}()};
    return twister;
}

} // namespace

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

// A `high` below `low` counts as `low`: (5, 3) gives 5.
int randomInt(int low, int high) { return std::uniform_int_distribution(low, std::max(low, high))(generator()); }

float randomFloat(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

} // namespace tunorra
