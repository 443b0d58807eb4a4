#pragma once

#include <vector>

#include "engine/render/AssetCache.h"
#include "engine/render/SpriteFrame.h"

// What a skeletal animation file says; docs/effects.md explains each field.
namespace tunorra {

struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
};

struct Keyframe {
    float time = 0;
    Pose pose;
    // From the share of the time to the next key to the share of the way there.
    float (*ease)(float) = nullptr;
};

using Track = std::vector<Keyframe>;

Pose poseAt(const Track& track, float time);

struct Movement {
    float duration = 0;
    bool loops = false;
    std::vector<Track> tracks; // one for each bone
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent; // always an earlier bone
    FrameHandle frame;
    bool additive = false;
};

struct Skeleton {
    // Read once, with its sheet. Null when the file is missing or damaged.
    static Handle<const Skeleton> load(std::string_view path);

    std::string name;
    std::vector<Bone> bones;
    ByName<Movement> movements;
};

} // namespace tunorra
