#include "engine/render/texture.h"

#include "engine/render/gpu/gl.h"

namespace {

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
    glBindTexture(GL_TEXTURE_2D, name.Name());
    return name.Name();
}

void Texture::Update(const Bitmap& patch, int x, int y) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(patch).pixels.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload() const {
    const Bitmap bitmap = Premultiplied(source());
    size = {bitmap.width, bitmap.height};
    isStale = false;
    if (!name) name = GpuObject(GpuObject::Kind::Texture);

    glBindTexture(GL_TEXTURE_2D, name.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}
