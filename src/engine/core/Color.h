#pragma once

#include <cstdint>

namespace tunorra {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kGray{166, 166, 166};

// Opacities run from 0 to this.
inline constexpr int kOpaque = 255;

} // namespace tunorra
