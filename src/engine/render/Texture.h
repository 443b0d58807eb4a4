#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace tunorra {

// Pixels for GL. They wait in memory until the first draw, so making a texture needs no context.
class Texture {
public:
    Texture(int columns, int rows) : width(columns), height(rows) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void write(int x, int y, Image image) { waiting_.push_back({x, y, std::move(image)}); }
    // Hands over what has been written since the last time, and lets go of it.
    void bind();

    const int width;
    const int height;

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    std::vector<Patch> waiting_;
    unsigned name_ = 0;
};

// Where an image has been written.
struct TextureSpot {
    Handle<Texture> texture;
    int x = 0;
    int y = 0;
};

TextureSpot placeAlone(Image image);
// Small images share pages, so that one draw call draws many of them. Their room is never given back.
TextureSpot placeInAtlas(Image image);

} // namespace tunorra
