#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES2/gl2.h>

namespace tunorra {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestSharedSide = 512;
constexpr int kLargestSharedArea = 256 * 384;

// Fills pages with shelves, each of which holds images of about one height.
class Atlas {
public:
    TextureSpot reserve(int width, int height) {
        const auto fits = [&](const Shelf& shelf) {
            return shelf.next.x + width <= kPageSide && height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
        };
        const auto found = std::ranges::find_if(shelves_, fits);
        Shelf& shelf = found != shelves_.end() ? *found : addShelf(height);
        TextureSpot spot = shelf.next;
        shelf.next.x += width;
        return spot;
    }

private:
    struct Shelf {
        TextureSpot next;
        int height;
    };

    Shelf& addShelf(int height) {
        if (!page_ || usedHeight_ + height > kPageSide) {
            page_ = std::make_shared<Texture>(kPageSide, kPageSide);
            usedHeight_ = 0;
        }
        shelves_.push_back({{page_, 0, usedHeight_}, height});
        usedHeight_ += height;
        return shelves_.back();
    }

    std::vector<Shelf> shelves_;
    Handle<Texture> page_;
    int usedHeight_ = 0;
};

GLuint allocate(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return name;
}

} // namespace

Texture::~Texture() {
    if (name_ != 0) glDeleteTextures(1, &name_);
}

void Texture::bind() {
    if (name_ == 0) name_ = allocate(width, height);
    glBindTexture(GL_TEXTURE_2D, name_);
    for (const auto& [x, y, image] : std::exchange(waiting_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

TextureSpot placeAlone(Image image) {
    auto texture = std::make_shared<Texture>(image.width, image.height);
    texture->write(0, 0, std::move(image));
    return {texture};
}

TextureSpot placeInAtlas(Image image) {
    if (std::max(image.width, image.height) > kLargestSharedSide || image.width * image.height > kLargestSharedArea) {
        return placeAlone(std::move(image));
    }
    TextureSpot spot = singleton<Atlas>().reserve(image.width, image.height);
    spot.texture->write(spot.x, spot.y, std::move(image));
    return spot;
}

} // namespace tunorra
