#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace tunorra {

// Hands draw lists to OpenGL ES 2. The process's one context must be current for all of its life.
class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // The viewport is in pixels from the window's bottom left, and centred in it; around it is black.
    void present(const DrawList& list, Size designSize, const Rect& viewportPixels);
    // What has been presented, before the buffers are swapped.
    Image readPixels(const Rect& viewportPixels) const;

private:
    unsigned program_;
    int scaleUniform_;
};

} // namespace tunorra
