/*
 * Turns a particle file into a recipe for the particle system. load() parses the file, loads the
 * picture it names and hands both to readRecipe(), which supplies the defaults and brings counts,
 * spreads and the duration into the form that the emitter relies on. The cache keeps the result
 * for each path, a null one included.
 */
#include "engine/effects/ParticleRecipe.h"

#include <cmath>
#include <cstdio>

#include "engine/render/PropertyList.h"

namespace tunorra {
namespace {

constexpr float kMostParticles = 10'000;

std::vector<Color> readColors(const PropertyList& list) {
    std::vector<Color> colors;
    for (const PropertyList& item : list.items) {
        Color color;
        // "#ff8000" gives 255, 128 and 0; an item without three readable channels is left out.
        if (std::sscanf(item.text.c_str(), "#%2hhx%2hhx%2hhx", &color.r, &color.g, &color.b) == 3)
            colors.push_back(color);
    }
    // Must not be empty, since a particle picks its colour by a remainder of the list's size.
    return colors.empty() ? std::vector{kWhite} : colors;
}

ParticleRecipe readRecipe(const PropertyList& file, const FrameHandle& picture) {
    const auto count = [&](const char* key, float fallback) {
        // Clamped before the conversion, so that a huge number cannot overflow the int; 12.7
        // becomes 12.
        return static_cast<int>(std::clamp(file[key].number(fallback), 0.0f, kMostParticles));
    };
    const auto varied = [&](const std::string& key, float fallback) {
        // The spread must not be negative: the emitter takes value plus spread as the longest life
        // a particle can have.
        return Varied{file[key].number(fallback), std::abs(file[key + "Var"].number(0))};
    };
    // Negative, as by default, means endless. It becomes infinity below, so that comparisons with
    // the clock need no special case.
    const float duration = file["duration"].number(-1);
    return {.picture = picture,
            .additive = file["additive"].flag(false),
            .follow = file["follow"].flag(true),
            .maxParticles = count("maxParticles", 100),
            .burst = count("burst", 0),
            .rate = file["rate"].number(0),
            .duration = duration < 0 ? INFINITY : duration,
            .prewarm = file["prewarm"].number(0),
            .area = {file["areaX"].number(0), file["areaY"].number(0)},
            .gravity = {file["gravityX"].number(0), file["gravityY"].number(0)},
            .drag = file["drag"].number(0),
            .endScale = file["endScale"].number(1),
            .fadeIn = file["fadeIn"].number(0),
            .fadeOut = file["fadeOut"].number(0.5f),
            .life = varied("life", 1),
            .angle = varied("angle", 90),
            .speed = varied("speed", 0),
            .size = varied("size", 16),
            .rotation = varied("rotation", 0),
            .spin = varied("spin", 0),
            .alpha = varied("alpha", 1),
            .colors = readColors(file["colors"])};
}

} // namespace

Handle<const ParticleRecipe> ParticleRecipe::load(std::string_view path) {
    return cachedAsset<ParticleRecipe>(path, [](std::string_view name) -> Handle<const ParticleRecipe> {
        const auto file = parseAsset(name, PropertyList::parse);
        const FrameHandle picture = file ? loadPicture(pathBeside(name, (*file)["texture"].text)) : nullptr;
        return picture ? std::make_shared<ParticleRecipe>(readRecipe(*file, picture)) : nullptr;
    });
}

} // namespace tunorra
