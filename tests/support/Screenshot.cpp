/*
 * Draws the running scene and reads it back as an image, so that tests can check single pixels or
 * save a picture. The draw list alone can be had without GL; a screenshot passes that list to a
 * renderer on one hidden window shared by the whole process.
 */
#include "support/Screenshot.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

namespace tunorra::test {
namespace {

// Textures belong to the one context, so the window has room for every screen that a test may set later.
constexpr Size kLargestScreen{1600, 2600};

// The order of the members matters: the window is made before the renderer that draws in it, and
// outlives it.
struct HiddenScreen {
    Window window{{.title = "Tunorra", .size = kLargestScreen, .hidden = true}};
    GlRenderer renderer;
};

} // namespace

Color Screenshot::at(Vec2 world) const {
    const int x = std::clamp(static_cast<int>(world.x * pixelsPerPoint), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(world.y * pixelsPerPoint), 0, image.height - 1);
    // World y grows upwards and image rows downwards: in an image 1280 high, y = 0 reads row 1279.
    // Points outside are clamped to the nearest edge pixel.
    const std::uint32_t pixel = image.at(x, image.height - 1 - y);
    // Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest eight.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

const DrawList& drawFrame() {
    DrawList& list = singleton<DrawList>();
    list.clear();
    director().draw(list);
    return list;
}

Screenshot screenshot() {
    const Rect viewport{{}, director().getFrameSize()};
    EXPECT_EQ(viewport.intersection({{}, kLargestScreen}), viewport) << "the screen is larger than the hidden window";
    GlRenderer& renderer = singleton<HiddenScreen>().renderer;
    renderer.present(drawFrame(), winSize(), viewport);
    return {renderer.readPixels(viewport), director().getPixelsPerPoint()};
}

void saveScreenshot(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    EXPECT_TRUE(screenshot().image.savePng(path)) << "cannot write " << path;
}

} // namespace tunorra::test
