#include "engine/render/GlRenderer.h"

#include <cmath>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace tunorra {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
    uniform vec2 scale;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        texel = uv;
        tint = color;
    })";

// Images hold blue first. There is only this one shader: on software GL leaving out the tint saves nothing,
// and each further shader stalls the frame that first uses it.
constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 texel;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, texel).bgra * tint; })";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void setEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

GLint nearest(float pixels) { return static_cast<GLint>(std::lround(pixels)); }

// Rounds the edges and not the size, so that rectangles which touch still do.
std::array<GLint, 4> wholePixels(const Rect& rect) {
    const GLint x = nearest(rect.left()), y = nearest(rect.bottom());
    return {x, y, nearest(rect.right()) - x, nearest(rect.top()) - y};
}

void pointAt(const DrawList::Vertex& first) {
    constexpr GLsizei kStride = sizeof(DrawList::Vertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, &first.uv);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, first.color.data());
}

// Left to itself, the allocator soon takes even whole pictures from the heap, and a driver's aligned blocks then
// never fit the holes that earlier ones have left: each change of background would cost megabytes for good.
void keepPicturesOffTheHeap() {
    constexpr int kLargestOnHeap = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestOnHeap);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logError("the graphics driver refused our shaders, so nothing can be drawn");
    return program;
}

} // namespace

GlRenderer::GlRenderer() : program_(linkProgram()), scaleUniform_(glGetUniformLocation(program_, "scale")) {
    keepPicturesOffTheHeap();
    glUseProgram(program_);
    for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

GlRenderer::~GlRenderer() { glDeleteProgram(program_); }

void GlRenderer::present(const DrawList& list, Size designSize, const Rect& viewportPixels) {
    Texture::uploadWaiting();
    std::apply(glViewport, wholePixels(viewportPixels));
    glDisable(GL_SCISSOR_TEST);
    if (!list.coversScreen() || viewportPixels.origin != Vec2{}) glClear(GL_COLOR_BUFFER_BIT);
    if (list.vertices().empty()) return;

    pointAt(list.vertices().front());
    glUniform2f(scaleUniform_, 2 / designSize.width, 2 / designSize.height);
    const Vec2 density{viewportPixels.size.width / designSize.width, viewportPixels.size.height / designSize.height};
    const Affine toPixels = Affine::placing(viewportPixels.origin, 0, density);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches()) {
        std::apply(glScissor, wholePixels(toPixels.bounds(batch.clip)));
        setEnabled(GL_BLEND, batch.blended);
        batch.texture->bind();
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
}

Image GlRenderer::readPixels(const Rect& viewportPixels) const {
    const auto [x, y, width, height] = wholePixels(viewportPixels);
    Image image(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives red first, and counts its rows from the bottom.
    for (std::uint32_t& pixel : image.pixels)
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    }
    return image;
}

} // namespace tunorra
