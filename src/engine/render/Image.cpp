/*
 * Decodes picture files through SDL into premultiplied pixels, saves them as PNG, and prepares
 * parts of them for a texture. Decoding premultiplies every pixel, and the search for ink relies
 * on that. A caller first finds the ink box with inkWithin and then passes it to copyWithBorder,
 * which needs an area that is not empty and lies inside the image.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace tunorra {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Shares the image's pixels. SDL has no type for pixels that it only reads.
Surface surfaceOver(const Image& image) {
    // The surface owns no pixels, so the image must outlive it and keep its buffer.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                               image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface};
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xff) return pixel;
    // Adding 127 rounds to the nearest value: 200 at an alpha of 128 gives 25727 / 255, which is
    // 100.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Premultiplying turns a fully transparent pixel into 0 whatever its colour was, so one comparison
// is enough.
bool hasInk(std::uint32_t pixel) { return pixel != 0; }

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    Image image(decoded->w, decoded->h);
    // Without this a picture with alpha would be blended onto the empty image instead of being
    // copied with its alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return std::nullopt;
    for (std::uint32_t& pixel : image.pixels) pixel = premultiplied(pixel);
    return image;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

PixelRect Image::inkWithin(const PixelRect& area) const {
    const int areaLeft = std::max(area.x, 0), areaRight = std::min(area.x + area.width, width);
    const int areaTop = std::max(area.y, 0), areaBottom = std::min(area.y + area.height, height);
    // The box starts inside out, so that an area without ink leaves left at or beyond right and
    // gives the empty result.
    int left = areaRight, right = areaLeft, top = areaBottom, bottom = areaTop;
    for (int y = areaTop; y < areaBottom; ++y) {
        int first = areaLeft, end = areaRight;
        while (first < end && !hasInk(at(first, y))) ++first;
        while (first < end && !hasInk(at(end - 1, y))) --end;
        if (first >= end) continue;
        left = std::min(left, std::max(first - 1, areaLeft));
        right = std::max(right, std::min(end + 1, areaRight));
        top = std::min(top, std::max(y - 1, areaTop));
        // One row for the exclusive edge and one for the margin: a single pixel at (4, 5) well
        // inside the area gives a 3 by 3 box from (3, 4).
        bottom = std::min(y + 2, areaBottom);
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Image Image::copyWithBorder(const PixelRect& area) const {
    Image copy(area.width + 2, area.height + 2);
    for (int y = 0; y < copy.height; ++y) {
        // Clamping repeats the outer rows: an area 2 high is copied as its rows 0, 0, 1, 1.
        const std::uint32_t* row = &at(area.x, area.y + std::clamp(y - 1, 0, area.height - 1));
        copy.at(0, y) = row[0];
        std::copy_n(row, area.width, &copy.at(1, y));
        copy.at(copy.width - 1, y) = row[area.width - 1];
    }
    return copy;
}

} // namespace tunorra
