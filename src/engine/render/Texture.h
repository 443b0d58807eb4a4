#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace tunorra {

// Pixels for GL. They wait in memory until a frame is presented, so making a texture needs no context.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(int columns, int rows) : width(columns), height(rows) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void write(int x, int y, Image image);
    void bind();
    // Hands GL what has been written to any texture, shown or not, so that a picture that is loaded ahead
    // costs nothing when it first appears.
    static void uploadWaiting();

    const int width;
    const int height;

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    void upload();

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

// Small images share pages, so that one draw call draws many of them. A page is filled with shelves, each of
// which holds images of about one height, and its room is never given back.
class Atlas {
public:
    // A large image gets a texture of its own.
    TextureSpot place(Image image);
    // Leaves the earlier pages to whoever still shows them. False when there were none.
    bool dropFullPages();

private:
    struct Shelf {
        TextureSpot next;
        int height;
    };

    Shelf& addShelf(int height);

    std::vector<Shelf> shelves_;
    Handle<Texture> page_;
    int usedHeight_ = 0;
};

} // namespace tunorra
