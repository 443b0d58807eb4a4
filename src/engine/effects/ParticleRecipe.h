#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SpriteFrame.h"

namespace tunorra {

// A value that each particle draws for itself.
struct Varied {
    float value = 0;
    float spread = 0;
};

// What a particle file says; docs/effects.md explains each field.
struct ParticleRecipe {
    // Read once. Null when the file or its picture is missing or damaged.
    static Handle<const ParticleRecipe> load(std::string_view path);

    FrameHandle picture;
    bool additive;
    bool follow;
    int maxParticles;
    int burst;
    float rate;
    float duration; // infinite for ever
    float prewarm;
    Vec2 area;
    Vec2 gravity;
    float drag;
    float endScale;
    float fadeIn;
    float fadeOut;
    Varied life, angle, speed, size, rotation, spin, alpha;
    std::vector<Color> colors; // never empty
};

} // namespace tunorra
