/*
 * Turns picture files and sprite sheets into frames whose visible pixels lie in a shared atlas. A
 * file is decoded, at double density if it has a twin, then trimmed to its ink, given a border and
 * placed, while the frame keeps its full size in points. Whole pictures go through the asset
 * cache, and frames of sheets into a table by name, which findSpriteFrame asks first. Image
 * coordinates count from the top and frame coordinates from the bottom, so cutting and mapping
 * both flip y.
 */
#include "engine/render/SpriteFrame.h"

#include <cstdio>
#include <set>

#include "engine/render/PropertyList.h"
#include "engine/render/Texture.h"

namespace tunorra {
namespace {

// In square points.
constexpr float kBackgroundArea = 720 * 1280;
constexpr float kLargePictureArea = 500 * 500;

struct Picture {
    Image image;
    int pixelsPerPoint;
};

struct Sheets {
    std::set<std::string, std::less<>> added;
    ByName<FrameHandle> frames;
};

std::optional<Picture> decodePicture(std::string_view path) {
    std::string twin(path);
    twin.insert(std::min(twin.rfind('.'), twin.size()), "@2x");
    const bool hasTwin = files::exists(twin);
    auto image = parseAsset(hasTwin ? twin : path, Image::decode);
    return image ? std::optional(Picture{std::move(*image), hasTwin ? 2 : 1}) : std::nullopt;
}

// `hiddenSides`: so many columns on the left and on the right are left out.
FrameHandle cutFrame(std::string_view name, const Picture& picture, const PixelRect& area, int hiddenSides = 0) {
    const auto density = static_cast<float>(picture.pixelsPerPoint);
    const auto points = [&](int pixels) { return static_cast<float>(pixels) / density; };
    auto frame = std::make_shared<SpriteFrame>();
    frame->name = name;
    frame->size = {points(area.width), points(area.height)};
    const PixelRect ink =
        picture.image.inkWithin({area.x + hiddenSides, area.y, area.width - 2 * hiddenSides, area.height});
    // A picture without ink still has its size, but no texture, and it is not opaque.
    if (ink.width == 0) return frame;

    Image pixels = picture.image.copyWithBorder(ink);
    frame->opaque = pixels.isOpaque();
    // Flipped to count from the area's bottom: in an area 100 pixels high, ink that starts 20 down
    // and is 50 high begins 30 above the bottom.
    frame->ink = {{points(ink.x - area.x), points(area.y + area.height - ink.y - ink.height)},
                  {points(ink.width), points(ink.height)}};
    const TextureSpot spot = singleton<Atlas>().place(std::move(pixels));
    // Steps over the repeated border pixel, so that the mapping starts at the ink itself.
    frame->setTexture({spot.texture, spot.x + 1, spot.y + 1}, density);
    return frame;
}

float areaOf(const SpriteFrame& frame) { return frame.size.width * frame.size.height; }

void forgetUnusedLargePictures() {
    std::erase_if(assetCache<SpriteFrame>(), [](const auto& entry) {
        // A count of 1 means that only the cache holds it. The count is tested first, because a
        // null handle counts 0 and must not be dereferenced.
        return entry.second.use_count() == 1 && areaOf(*entry.second) >= kLargePictureArea;
    });
}

FrameHandle cachedPicture(std::string_view path, float visibleWidth) {
    return cachedAsset<SpriteFrame>(path, [&](std::string_view file) -> FrameHandle {
        const auto picture = decodePicture(file);
        if (!picture) return nullptr;
        const Image& image = picture->image;
        // In pixels: an image 2000 wide at density 2 with 800 visible points has 400 to spare, so
        // 200 are hidden on each side. An infinite width makes this negative, and nothing is
        // hidden.
        const float spare =
            static_cast<float>(image.width) - visibleWidth * static_cast<float>(picture->pixelsPerPoint);
        FrameHandle frame =
            cutFrame(file, *picture, {0, 0, image.width, image.height}, static_cast<int>(std::max(spare, 0.0f) / 2));
        // The area is that of the full size, so hidden sides do not stop a picture from counting
        // as a background.
        if (areaOf(*frame) >= kBackgroundArea) forgetUnusedLargePictures();
        return frame;
    });
}

std::optional<PixelRect> parseArea(const std::string& text, int pixelsPerPoint) {
    int x = 0, y = 0, width = 0, height = 0;
    // Five characters at most for each number keep the products below within an int. All four
    // numbers must be there.
    if (std::sscanf(text.c_str(), "%5d,%5d,%5d,%5d", &x, &y, &width, &height) != 4) return std::nullopt;
    return PixelRect{x * pixelsPerPoint, y * pixelsPerPoint, width * pixelsPerPoint, height * pixelsPerPoint};
}

void addFrames(std::string_view sheetPath, const PropertyList& frames, const Picture& picture) {
    for (const PropertyList& entry : frames.items) {
        if (const auto area = parseArea(entry.text, picture.pixelsPerPoint)) {
            // A name that is already known, from this sheet or another, now means the new frame.
            singleton<Sheets>().frames[entry.key] = cutFrame(entry.key, picture, *area);
        } else {
            logError("damaged frame '{}' in '{}'", entry.key, sheetPath);
        }
    }
}

} // namespace

void SpriteFrame::setTexture(const TextureSpot& inkTopLeft, float pixelsPerPoint) {
    texture = inkTopLeft.texture;
    const Affine toPixels{
        pixelsPerPoint, 0, 0, -pixelsPerPoint, static_cast<float>(inkTopLeft.x), static_cast<float>(inkTopLeft.y)};
    const Affine toShares{.a = 1 / static_cast<float>(texture->width), .d = 1 / static_cast<float>(texture->height)};
    // Applied from right to left: the ink's top left goes to the origin, y is flipped and scaled
    // to pixels, the spot is added, and the texture's size divides the result. With a spot at (11,
    // 21) and density 2, one point right of and below that corner lands on pixel (13, 23).
    toTexture = toShares * toPixels * Affine::moving({-ink.left(), -ink.top()});
}

FrameHandle SpriteFrame::part(const Rect& fromTopLeft) const {
    const Rect area = flipped(fromTopLeft);
    auto frame = std::make_shared<SpriteFrame>(*this);
    frame->size = area.size;
    frame->ink = ink.intersection(area);
    // The part counts from its own corner, so the ink moves back by the area's origin, while the
    // texture mapping adds that origin again before the old mapping.
    frame->ink.origin += -area.origin;
    frame->toTexture = toTexture * Affine::moving(area.origin);
    return frame;
}

FrameHandle loadPicture(std::string_view path) { return cachedPicture(path, INFINITY); }

void keepPicture(std::string_view path, float visibleWidth) {
    // The extra handle keeps the count above 1, so forgetUnusedLargePictures passes the picture
    // over.
    singleton<std::set<FrameHandle>>().insert(cachedPicture(path, visibleWidth));
}

void addSpriteSheet(std::string_view path) {
    // The path is noted before loading, so a sheet that fails is not tried again.
    if (!singleton<Sheets>().added.emplace(path).second) return;
    const auto sheet = parseAsset(path, PropertyList::parse);
    if (!sheet) return;
    const std::string picturePath = pathBeside(path, (*sheet)["texture"].text);
    if (const PropertyList& frames = (*sheet)["frames"]; frames.items.empty()) {
        loadPicture(picturePath);
    } else if (const auto picture = decodePicture(picturePath)) {
        addFrames(path, frames, *picture);
    }
}

FrameHandle findSpriteFrame(std::string_view name) {
    if (name.empty()) return nullptr;
    const auto& frames = singleton<Sheets>().frames;
    const auto found = frames.find(name);
    return found != frames.end() ? found->second : loadPicture(name);
}

} // namespace tunorra
