#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// A text's glyphs at one density. They are white, so that a colour tints them.
struct TextPicture {
    // Both count in pixels, the place from the text's bottom left.
    struct Piece {
        FrameHandle frame;
        Vec2 place;
    };

    Size size; // in points
    float pixelsPerPoint;
    std::vector<Piece> pieces;
};

// A tag such as "ja" or "zh-TW". It picks among the regional forms of Chinese characters.
void setTextLanguage(std::string_view tag);
const std::string& textLanguage();

// In points, and the same at every pixel density.
Size measureText(const TextSpec& spec);
// The part of that size that the glyphs cover, from its bottom left. Accents, dots and descenders can
// reach beyond it.
Rect measureInk(const TextSpec& spec);
// The places, in bytes, where a text can be cut without splitting what a reader sees as one character, such
// as a letter with its accents: its start, its end and every place between.
std::vector<std::size_t> characterBoundaries(std::string_view text);

// The layouts and the glyphs of recent texts are kept, so asking ahead of time makes a text cheap to show.
TextPicture rasteriseText(const TextSpec& spec, float pixelsPerPoint);

} // namespace tunorra
