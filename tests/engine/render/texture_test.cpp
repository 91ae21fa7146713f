// What a texture holds once it is on the GPU, read back through a framebuffer.
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/gpu/gl.h"

namespace {

class TextureTest : public testing::Test {
protected:
    void SetUp() override { window = std::make_unique<Window>(Window::Kind::Offscreen, IVec2(16, 16)); }
    void TearDown() override {
        GpuObject::ForgetAll();
        window.reset();
    }

    // The texture's pixels as stored, the top row first.
    static Bitmap ReadBack(const Texture& texture) {
        const GLuint name = texture.Bind();
        const GpuObject framebuffer(GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        Bitmap pixels(texture.Size().x, texture.Size().y);
        glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return pixels;
    }

    static Bitmap Filled(int width, int height, std::array<uint8_t, 4> color) {
        Bitmap bitmap(width, height);
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = color[i % 4];
        return bitmap;
    }

    static std::array<uint8_t, 4> At(const Bitmap& bitmap, int x, int y) {
        const uint8_t* pixel = bitmap.At(x, y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    std::unique_ptr<Window> window;
};

TEST_F(TextureTest, PiecesLandPremultipliedAtTheirCornersOnAClearPicture) {
    const Texture page(IVec2(8, 130), [](const auto& place) {
        place(Filled(2, 2, {255, 0, 0, 255}), IVec2(1, 1));
        place(Filled(3, 1, {0, 255, 0, 128}), IVec2(5, 128));  // below the first band of rows that clears it
    });
    const Bitmap stored = ReadBack(page);
    EXPECT_EQ(At(stored, 1, 1), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(At(stored, 2, 2), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(At(stored, 7, 128), (std::array<uint8_t, 4>{0, 128, 0, 128}));
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(3, 1), std::pair(4, 128), std::pair(7, 129)})
        EXPECT_EQ(At(stored, x, y), (std::array<uint8_t, 4>{})) << x << "," << y;
}

TEST_F(TextureTest, AnAlphaOnlyTextureKeepsTheAlphaAndGrowsByItsPatches) {
    Texture letters([] { return Filled(4, 3, {10, 20, 30, 200}); }, {.alphaOnly = true});
    EXPECT_FALSE(letters.IsCurrent());
    letters.Update(Filled(3, 1, {255, 255, 255, 77}), 1, 2);  // odd widths: rows of single bytes
    EXPECT_TRUE(letters.IsCurrent());
    const Bitmap stored = ReadBack(letters);  // one channel, which the texture spreads to all four when sampled
    EXPECT_EQ(At(stored, 0, 0)[0], 200);
    EXPECT_EQ(At(stored, 0, 2)[0], 200);
    EXPECT_EQ(At(stored, 1, 2)[0], 77);
    EXPECT_EQ(At(stored, 3, 2)[0], 77);
    letters.Invalidate();
    EXPECT_FALSE(letters.IsCurrent());
}

// A model's icon draws the model when its texture is first bound, binding textures of its own on the way.
TEST_F(TextureTest, ASourceThatBindsAnotherTextureStillFillsItsOwn) {
    const Texture other([] { return Filled(2, 2, {0, 0, 255, 255}); });
    const Texture icon([&] {
        other.Bind();
        return Filled(2, 2, {255, 255, 0, 255});
    });
    EXPECT_EQ(At(ReadBack(icon), 0, 0), (std::array<uint8_t, 4>{255, 255, 0, 255}));
    EXPECT_EQ(At(ReadBack(other), 0, 0), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

}  // namespace
