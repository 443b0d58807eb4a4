/*
 * Reads a skeleton from JSON and works out a bone's pose at a given time. Parsing goes in a fixed
 * order, sheet, bones, movements, because bones look up their frames by name and each movement
 * stores its tracks in the order of the bones. Members that are absent or of the wrong type fall
 * back to defaults, so a file is refused only when it is not valid JSON or not an object. poseAt()
 * relies on the sorted key times that readTrack() produces.
 */
#include "engine/effects/Skeleton.h"

#include <algorithm>
#include <cmath>

#include <rapidjson/document.h>

namespace tunorra {
namespace {

using Json = rapidjson::Value;

// Null when it is not there, so that the readers below fall back to their defaults.
const Json& member(const Json& object, const char* name) {
    static const Json absent;
    return object.IsObject() && object.HasMember(name) ? object[name] : absent;
}

float number(const Json& object, const char* name, float fallback) {
    const Json& value = member(object, name);
    return value.IsNumber() ? value.GetFloat() : fallback;
}

std::string text(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return value.IsString() ? value.GetString() : "";
}

// Lambdas without captures convert to the plain function pointer that a key stores. "step" stays
// at 0, which holds a key's pose until the next one; an unknown or empty name gives a linear ease.
auto easeNamed(std::string_view name) -> float (*)(float) {
    if (name == "in") return [](float t) { return t * t; };
    if (name == "out") return [](float t) { return t * (2 - t); };
    if (name == "inOut") return [](float t) { return t * t * (3 - 2 * t); };
    if (name == "step") return [](float) { return 0.0f; };
    return [](float t) { return t; };
}

Track readTrack(const Json& keys) {
    Track track;
    if (!keys.IsArray()) return track;
    // A key inherits what it leaves out from the key before it, and the first key from the default
    // pose.
    Keyframe last;
    for (const Json& key : keys.GetArray()) {
        const Pose& before = last.pose;
        const Pose pose{{number(key, "x", before.position.x), number(key, "y", before.position.y)},
                        number(key, "rotation", before.rotation),
                        {number(key, "scaleX", before.scale.x), number(key, "scaleY", before.scale.y)},
                        number(key, "opacity", before.opacity)};
        // Times never go back, as the search in poseAt() needs them sorted: a key at 0.3 after one
        // at 0.5 is moved to 0.5.
        last = {std::max(number(key, "t", 0), last.time), pose, easeNamed(text(key, "ease"))};
        track.push_back(last);
    }
    return track;
}

Bone readBone(const Json& json, const std::vector<Bone>& earlier) {
    // Only the bones read so far are searched, so a parent's index is always smaller than its
    // child's and no cycle can form. A name not found among them makes the bone a root.
    const auto parent = std::ranges::find(earlier, text(json, "parent"), &Bone::name);
    return {.name = text(json, "name"),
            .parent = parent != earlier.end() ? std::optional<std::size_t>(parent - earlier.begin()) : std::nullopt,
            .frame = findSpriteFrame(text(json, "frame")),
            .additive = member(json, "additive").IsTrue()};
}

Movement readMovement(const Json& json, const std::vector<Bone>& bones) {
    Movement movement{number(json, "duration", 0), member(json, "loop").IsTrue(), {}};
    const Json& tracks = member(json, "tracks");
    // A bone without keys still gets an empty track, so that tracks and bones share their indices.
    for (const Bone& bone : bones) movement.tracks.push_back(readTrack(member(tracks, bone.name.c_str())));
    return movement;
}

Handle<const Skeleton> parseSkeleton(std::string_view path, const std::string& bytes) {
    rapidjson::Document file;
    // The iterative parser does not recurse, so deeply nested input cannot use up the call stack.
    if (file.Parse<rapidjson::kParseIterativeFlag>(bytes.c_str()).HasParseError() || !file.IsObject()) return nullptr;
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->name = text(file, "name");
    // Before the bones, whose frames may come from this sheet.
    if (const std::string sheet = text(file, "sheet"); !sheet.empty()) addSpriteSheet(pathBeside(path, sheet));
    if (const Json& bones = member(file, "bones"); bones.IsArray()) {
        for (const Json& bone : bones.GetArray()) skeleton->bones.push_back(readBone(bone, skeleton->bones));
    }
    if (const Json& movements = member(file, "movements"); movements.IsObject()) {
        for (const auto& movement : movements.GetObject()) {
            skeleton->movements[movement.name.GetString()] = readMovement(movement.value, skeleton->bones);
        }
    }
    return skeleton;
}

} // namespace

Pose poseAt(const Track& track, float time) {
    if (track.empty()) return {};
    // The first key strictly later than `time`. Of several keys at the same time the last one
    // counts, and the division below never has a zero divisor.
    const auto next = std::ranges::upper_bound(track, time, {}, &Keyframe::time);
    if (next == track.begin()) return track.front().pose;
    if (next == track.end()) return track.back().pose;
    const Keyframe& last = *std::prev(next);
    // Between keys at 1 and 3, time 2.5 is 0.75 of the way; "out" eases that to 0.9375, so a
    // rotation from 0 to 40 stands at 37.5.
    const float way = last.ease((time - last.time) / (next->time - last.time));
    // One formula for floats and vectors alike, chosen by a pointer to the field.
    const auto between = [&](auto Pose::*field) {
        return last.pose.*field + (next->pose.*field - last.pose.*field) * way;
    };
    return {between(&Pose::position), between(&Pose::rotation), between(&Pose::scale), between(&Pose::opacity)};
}

Handle<const Skeleton> Skeleton::load(std::string_view path) {
    return cachedAsset<Skeleton>(path, [](std::string_view file) {
        return parseAsset(file, [&](const std::string& bytes) { return parseSkeleton(file, bytes); });
    });
}

} // namespace tunorra
