/*
 * Paints groups of glyphs with Pango and Cairo into white pictures, and caches them by scale,
 * subpixel shift and group. On a miss the ink box is measured first, since both the painting and
 * the frame's texture mapping count from it. The group is then painted as one-byte coverage,
 * averaged down to pixels and placed in the cache's own atlas.
 */
#include "engine/render/Glyphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include <pango/pangocairo.h>

#include "engine/render/Texture.h"

namespace tunorra {
namespace {

// In pixels. Whatever lies beyond this is far off the screen.
constexpr float kLargestPicture = 4096;

// In whole pixels, with a clear border.
Rect inkBox(PangoFont* font, PangoGlyphString& glyphs, float scale) {
    PangoRectangle ink;
    pango_glyph_string_extents(&glyphs, font, &ink, nullptr);
    const auto pixels = [&](int units) { return static_cast<float>(units) * scale / PANGO_SCALE; };
    // Pango counts downwards, so the signs are turned: ink from 10 pixels above the baseline to 2
    // below it gives a low edge of -3 and a high one of 11.
    const Vec2 low{std::floor(pixels(ink.x)) - 1, std::floor(pixels(-ink.y - ink.height)) - 1};
    // One more on the right, for the subpixels.
    const Vec2 high{std::ceil(pixels(ink.x + ink.width)) + 2, std::ceil(pixels(-ink.y)) + 1};
    return {low, {std::min(high.x - low.x, kLargestPicture), std::min(high.y - low.y, kLargestPicture)}};
}

Image narrowedToWhite(const std::vector<std::uint8_t>& coverage, int width, int height) {
    Image image(width, height);
    const std::uint8_t* next = coverage.data();
    for (std::uint32_t& pixel : image.pixels) {
        // Dividing first gives the mean, which the product copies into all four bytes: 255, 255,
        // 0, 0 gives 127, so 0x7f7f7f7f.
        pixel = std::accumulate(next, next + kSubpixels, 0u) / kSubpixels * 0x01010101;
        next += kSubpixels;
    }
    return image;
}

// Cairo puts each glyph on a whole pixel, so they are painted kSubpixels times as wide, and then narrowed.
Image paint(PangoFont* font, PangoGlyphString& glyphs, float scale, int subpixels, const Rect& box) {
    const int width = static_cast<int>(box.size.width), height = static_cast<int>(box.size.height);
    // Cairo needs this to be a multiple of 4, which kSubpixels ensures at any width.
    const int stride = width * kSubpixels;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(stride) * height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(coverage.data(), CAIRO_FORMAT_A8, stride, height, stride);
    cairo_t* cairo = cairo_create(surface);
    // Set before the scaling, so it counts in columns of the buffer: a left edge of -1 and a shift
    // of 3 start the pen at column 7.
    cairo_move_to(cairo, static_cast<float>(subpixels) - box.left() * kSubpixels, box.top());
    cairo_scale(cairo, scale * kSubpixels, scale);
    pango_cairo_show_glyph_string(cairo, font, &glyphs);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return narrowedToWhite(coverage, width, height);
}

class GlyphCache {
public:
    FrameHandle find(const GlyphGroup& group, float scale, int subpixels) {
        const auto key = std::tie(scale, subpixels, group);
        if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
        // Must come before the new picture is placed, or clearing the map would lose that one too.
        if (atlas_.dropFullPages()) pictures_.clear();
        return pictures_[key] = rasterise(group, scale, subpixels);
    }

private:
    FrameHandle rasterise(const GlyphGroup& group, float scale, int subpixels) {
        std::vector<PangoGlyphInfo> infos;
        // Turns positions within the group into Pango's offsets from the pen: after an advance of
        // 500, a glyph at 600 gets 100.
        for (int pen = 0; const auto& [index, x, y, advance] : group.glyphs) {
            infos.push_back({index, {advance, x - std::exchange(pen, pen + advance), y}, {}});
        }
        PangoGlyphString glyphs{static_cast<int>(infos.size()), infos.data(), nullptr, 0};
        auto frame = std::make_shared<SpriteFrame>();
        frame->ink = inkBox(group.font, glyphs, scale);
        frame->setTexture(atlas_.place(paint(group.font, glyphs, scale, subpixels, frame->ink)), 1);
        return frame;
    }

    std::map<std::tuple<float, int, GlyphGroup>, FrameHandle, std::less<>> pictures_;
    Atlas atlas_;
};

} // namespace

FrameHandle glyphPicture(const GlyphGroup& group, float scale, int subpixels) {
    return singleton<GlyphCache>().find(group, scale, subpixels);
}

} // namespace tunorra
