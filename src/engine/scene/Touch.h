#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace tunorra {

// One finger. Its points are in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;

    Vec2 delta() const { return location - previousLocation; }
};

// Listeners are asked in reverse drawing order, whether their nodes are visible or not. One whose `began`
// answers true hears the rest of that touch, and if it swallows, those behind it are not asked.
struct TouchListener {
    bool swallows = false;
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    // A mouse wheel, in notches, positive away from the user. True ends the search.
    std::function<bool(Vec2 location, float notches)> wheel = {};

    // Keeps every touch, and the wheel, from whatever is drawn behind the node.
    static TouchListener blockingEverything() {
        return {
            .swallows = true, .began = [](const Touch&) { return true; }, .wheel = [](Vec2, float) { return true; }};
    }
};

enum class Key { Back = 6, Menu = 18 };

} // namespace tunorra
