#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunorra {

// Counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels in memory: 0xAARRGGBB with premultiplied alpha, row by row from the top.
struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    // Nothing when the bytes are not a picture.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool isOpaque() const;
    // The box around the pixels of `area` that are not fully transparent, with one more on each side for
    // the filter to fade into. Empty when there are none.
    PixelRect inkWithin(const PixelRect& area) const;
    // With its edge pixels repeated once all round, so that the filter never reaches a neighbour in a texture.
    Image copyWithBorder(const PixelRect& area) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace tunorra
