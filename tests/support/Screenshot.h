#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace tunorra::test {

// The running scene as GL has drawn it, at the director's frame size.
struct Screenshot {
    // The pixel under a world point.
    Color at(Vec2 world) const;

    Image image;
    float pixelsPerPoint;
};

// Builds the running scene's draw list, which needs no GL. It holds until the next call.
const DrawList& drawFrame();
// The first one opens a hidden window.
Screenshot screenshot();
// As a PNG file; makes the folders on the way.
void saveScreenshot(const std::string& path);

} // namespace tunorra::test
