#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/render/gpu/gl.h"

namespace {

constexpr int kClearingRows = 64;

Bitmap Premultiplied(Bitmap bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        uint8_t* pixel = &bitmap.pixels[i];
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

// A white square whose alpha is a function of the distance from its centre, which is 1 at the middle of an edge.
Bitmap WhiteSquare(int size, float (*alphaAt)(float radius)) {
    Bitmap bitmap(size, size);
    bitmap.pixels.assign(bitmap.pixels.size(), 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float radius = glm::length((Vec2(x, y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f);
            bitmap.At(x, y)[3] = static_cast<uint8_t>(alphaAt(radius) * 255);
        }
    }
    return bitmap;
}

}  // namespace

Texture::Texture(std::function<Bitmap()> source, TextureOptions options)
    : source(std::move(source)), options(options) {}

Texture::Texture(IVec2 size, TexturePieces pieces, TextureOptions options)
    : pieces(std::move(pieces)), options(options), size(size) {}

Texture::Texture(int width, int height) : source([=] { return Bitmap(width, height); }), size(width, height) {}

const Texture& Texture::White() {
    static const Texture white([] { return WhiteSquare(2, [](float) { return 1.0f; }); });
    return white;
}

const Texture& Texture::SoftDisc() {
    static const Texture disc(
        [] { return WhiteSquare(64, [](float radius) { return 1 - glm::smoothstep(0.45f, 0.98f, radius); }); });
    return disc;
}

unsigned Texture::Bind() const {
    if (!name || isStale) Upload();
    else if (!added.empty()) SendAdded();
    glBindTexture(GL_TEXTURE_2D, name.Name());
    return name.Name();
}

void Texture::Update(const Bitmap& patch, int x, int y) {
    Bind();
    Send(patch, {x, y});
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload() const {
    isStale = false;
    added.clear();  // the pieces lay those too
    if (!name) name = GpuObject(GpuObject::Kind::Texture);
    if (pieces) {
        Allocate();
        Clear();
        // Reading a piece binds nothing, so each goes straight up.
        pieces([&](const Bitmap& piece, IVec2 corner) { Send(piece, corner); });
    } else {
        // The source may draw with GL (a model's icon does), so this texture is bound only once it has answered.
        const Bitmap bitmap = source();
        size = {bitmap.width, bitmap.height};
        Allocate();
        Send(bitmap, {0, 0});
    }
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::SendAdded() const {
    glBindTexture(GL_TEXTURE_2D, name.Name());
    // Laying a piece may add more: those wait for the next Bind.
    for (const TexturePieces& more : std::exchange(added, {}))
        more([&](const Bitmap& piece, IVec2 corner) { Send(piece, corner); });
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Allocate() const {
    glBindTexture(GL_TEXTURE_2D, name.Name());
    if (!options.alphaOnly) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Premultiplied white is the alpha in every channel.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

// GL leaves new storage undefined, so it is cleared before the pieces land on it: through a framebuffer, which in
// software is far quicker than sending rows of nothing, leaving whatever was being drawn to as it was.
void Texture::Clear() const {
    GLint drawing = 0, reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    std::array<GLfloat, 4> clearColor{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor.data());
    std::array<GLboolean, 4> mask{};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);

    const GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name.Name(), 0);
    const bool cleared = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (cleared) {
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
        glColorMask(mask[0], mask[1], mask[2], mask[3]);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glBindTexture(GL_TEXTURE_2D, name.Name());
    if (cleared) return;

    const int rows = std::min(size.y, kClearingRows);
    const GLenum format = options.alphaOnly ? GL_RED : GL_RGBA;
    const std::vector<uint8_t> band(static_cast<size_t>(size.x) * rows * (options.alphaOnly ? 1 : 4));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = 0; y < size.y; y += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, std::min(y, size.y - rows), size.x, rows, format, GL_UNSIGNED_BYTE,
                        band.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Texture::Send(const Bitmap& picture, IVec2 corner) const {
    if (!options.alphaOnly) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        Premultiplied(picture).pixels.data());
        return;
    }
    std::vector<uint8_t> alpha(picture.pixels.size() / 4);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = picture.pixels[i * 4 + 3];
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of single bytes need not fill whole words
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.width, picture.height, GL_RED, GL_UNSIGNED_BYTE,
                    alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}
