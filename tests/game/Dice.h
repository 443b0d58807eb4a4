#pragma once

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace tunorra::test {

// Chance for a test, apart from the game's own.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // Both ends included.
    int roll(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(engine_); }
    bool oneIn(int times) { return roll(1, times) == 1; }
    template <class T>
    T among(const std::vector<T>& choices) {
        return choices.at(roll(0, static_cast<int>(choices.size()) - 1));
    }

private:
    std::mt19937 engine_;
};

// The number in an environment variable, with which a long run is asked for.
inline int numberFromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

} // namespace tunorra::test
