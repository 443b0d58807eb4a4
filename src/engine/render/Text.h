#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace tunorra {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The share of the spare room that an alignment leaves to the left of a text, or above it.
constexpr float shareBefore(auto alignment) { return static_cast<float>(alignment) / 2; }

// A text and everything that decides its shape.
struct TextSpec {
    auto operator<=>(const TextSpec&) const = default;

    std::string text;
    float fontSize = 20; // the height of an em, in points
    bool bold = false;
    float wrapWidth = 0; // 0 breaks lines only where the text does
    TextHAlignment alignment = TextHAlignment::Left;
};

// A tag such as "ja" or "zh-TW". It picks among the regional forms of Chinese characters.
void setTextLanguage(std::string_view tag);
const std::string& textLanguage();

// In points, and the same at every pixel density.
Size measureText(const TextSpec& spec);
// White, so that a colour tints it. Recently used texts are kept.
FrameHandle rasteriseText(const TextSpec& spec, float pixelsPerPoint);

} // namespace tunorra
