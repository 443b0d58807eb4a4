/*
 * Holds pixels in memory until GL takes them, and packs small images into shared pages. write()
 * queues a patch, and the first patch in an empty queue also enters the texture in one shared
 * list, which uploadWaiting() empties. The GL texture is created on its first bind or upload, so
 * placing images needs no context, but binding, uploading and destroying an uploaded texture do.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES2/gl2.h>

namespace tunorra {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestSharedSide = 512;
// Larger images would leave too much of a page empty.
constexpr int kLargestSharedArea = 200 * 200;

using WrittenTextures = std::vector<Weak<Texture>>;

GLuint allocate(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GLES 2 samples a texture whose sides are not powers of two only without mipmaps and with
    // clamped edges, and an image placed alone may have such sides.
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

void Texture::write(int x, int y, Image image) {
    // A texture with patches already waiting is in the list, so it is entered once however many
    // follow.
    if (waiting_.empty()) singleton<WrittenTextures>().push_back(this);
    waiting_.push_back({x, y, std::move(image)});
}

void Texture::bind() {
    if (name_ == 0) name_ = allocate(width, height);
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::uploadWaiting() {
    for (const Weak<Texture>& texture : std::exchange(singleton<WrittenTextures>(), {})) {
        if (texture) texture->upload();
    }
}

void Texture::upload() {
    bind();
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

TextureSpot Atlas::place(Image image) {
    const int width = image.width, height = image.height;
    if (std::max(width, height) > kLargestSharedSide || width * height > kLargestSharedArea) {
        return placeAlone(std::move(image));
    }
    const auto found = std::ranges::find_if(shelves_, [&](const Shelf& shelf) {
        // An image 40 high goes on shelves from 40 to 68 high (40 * 3 / 2 + 8), which bounds the
        // room lost above it.
        return shelf.next.x + width <= kPageSide && height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
    });
    Shelf& shelf = found != shelves_.end() ? *found : addShelf(height);
    TextureSpot spot = shelf.next;
    shelf.next.x += width;
    spot.texture->write(spot.x, spot.y, std::move(image));
    return spot;
}

// Until this is called, shelves on earlier pages go on taking images that fit.
bool Atlas::dropFullPages() {
    return std::erase_if(shelves_, [this](const Shelf& shelf) { return shelf.next.texture != page_; }) > 0;
}

Atlas::Shelf& Atlas::addShelf(int height) {
    // With 900 rows used, a shelf of 130 would end at 1030, so it starts a new page. Shared images
    // are at most 512 high, so an empty page has room.
    if (!page_ || usedHeight_ + height > kPageSide) {
        page_ = std::make_shared<Texture>(kPageSide, kPageSide);
        usedHeight_ = 0;
    }
    shelves_.push_back({{page_, 0, usedHeight_}, height});
    usedHeight_ += height;
    return shelves_.back();
}

} // namespace tunorra
