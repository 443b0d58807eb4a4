#include "engine/render/Image.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace tunorra {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kBytesPerPixel = 4;

bool hasInk(std::uint32_t pixel) { return pixel != 0; }

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
    if (!surface) return std::nullopt;
    const bool translucent = surface->format->Amask != 0 || surface->format->palette || SDL_HasColorKey(surface.get());
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    const auto transfer = translucent ? SDL_PremultiplyAlpha : SDL_ConvertPixels;
    transfer(image.width, image.height, kFormat, surface->pixels, surface->pitch, kFormat, image.pixels.data(),
             image.width * kBytesPerPixel);
    return image;
}

bool Image::savePng(const std::string& path) const {
    // SDL only reads the pixels, but has no type that says so.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                             32, width * kBytesPerPixel, kFormat),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

PixelRect Image::inkWithin(const PixelRect& area) const {
    const int areaLeft = std::max(area.x, 0), areaRight = std::min(area.x + area.width, width);
    const int areaTop = std::max(area.y, 0), areaBottom = std::min(area.y + area.height, height);
    int left = areaRight, right = areaLeft, top = areaBottom, bottom = areaTop;
    for (int y = areaTop; y < areaBottom; ++y) {
        int first = areaLeft, end = areaRight;
        while (first < end && !hasInk(at(first, y))) ++first;
        while (first < end && !hasInk(at(end - 1, y))) --end;
        if (first >= end) continue;
        left = std::min(left, std::max(first - 1, areaLeft));
        right = std::max(right, std::min(end + 1, areaRight));
        top = std::min(top, std::max(y - 1, areaTop));
        bottom = std::min(y + 2, areaBottom);
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Image Image::copyWithBorder(const PixelRect& area) const {
    Image copy(area.width + 2, area.height + 2);
    for (int y = 0; y < copy.height; ++y) {
        const std::uint32_t* row = &at(area.x, area.y + std::clamp(y - 1, 0, area.height - 1));
        copy.at(0, y) = row[0];
        std::copy_n(row, area.width, &copy.at(1, y));
        copy.at(copy.width - 1, y) = row[area.width - 1];
    }
    return copy;
}

void Image::swapRedAndBlue() {
    for (std::uint32_t& pixel : pixels) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

} // namespace tunorra
