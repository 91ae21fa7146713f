#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/gl.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite_atlas.h"

namespace {

// A page is drawn from at the screen's scale: a half-size screen needs no more than a half-size page.
TEST(SpriteAtlasTest, ThePageShrinksWithTheScreenAndKeepsItsSpritesWhereTheyWere) {
    const Sprite panel("ui/panel");
    const auto seen = [&](IVec2 window) {
        Screen::SetWindowSize(window);
        return SpriteRegion(panel);
    };
    const TextureRegion full = seen({1080, 1920});
    const IVec2 fullSize = full.texture->Size();
    const TextureRegion half = seen({540, 960});
    EXPECT_EQ(half.texture->Size(), fullSize / 2);
    EXPECT_EQ(half.topLeft, full.topLeft);
    EXPECT_EQ(half.bottomRight, full.bottomRight);
    EXPECT_EQ(seen({200, 356}).texture->Size(), fullSize / 4) << "a quarter at most";
    EXPECT_EQ(seen({700, 1244}).texture->Size(), fullSize) << "a little larger than half needs it whole";
    Screen::SetWindowSize({540, 960});
}

class SpritePageTest : public testing::Test {
protected:
    void SetUp() override { window = std::make_unique<Window>(Window::Kind::Offscreen, IVec2(16, 16)); }
    void TearDown() override {
        GpuObject::ForgetAll();
        window.reset();
    }

    // The most opaque pixel of the sprite's place on its page, as it is on the GPU.
    static int MostAlpha(const TextureRegion& region) {
        const IVec2 size = region.texture->Size();
        const GLuint name = region.texture->Bind();
        const GpuObject framebuffer(GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        const IVec2 corner = IVec2(region.topLeft * Vec2(size));
        const IVec2 extent = IVec2(region.bottomRight * Vec2(size)) - corner;
        Bitmap pixels(extent.x, extent.y);
        glReadPixels(corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        int most = 0;
        for (size_t i = 3; i < pixels.pixels.size(); i += 4) most = std::max<int>(most, pixels.pixels[i]);
        return most;
    }

    std::unique_ptr<Window> window;
};

// The first screen shows a few of the many sprites: only those drawn are read from their files, each once, and one
// drawn after its page went up joins it there.
TEST_F(SpritePageTest, APictureIsDecodedWhenItsSpriteIsFirstDrawnAndOnlyOnce) {
    const Sprite coin("icons/money"), gem("icons/gem");
    const TextureRegion coinPlace = SpriteRegion(coin);
    EXPECT_GT(MostAlpha(coinPlace), 200);
    EXPECT_EQ(DecodedTimes(coin), 1);
    EXPECT_EQ(MostAlpha(SpriteRegion(coin)), MostAlpha(coinPlace));
    EXPECT_EQ(DecodedTimes(coin), 1) << "drawing it again reads nothing";

    EXPECT_EQ(DecodedTimes(gem), 0) << "its page is up, but it has not been drawn";
    const TextureRegion gemPlace = SpriteRegion(gem);
    ASSERT_EQ(gemPlace.texture, coinPlace.texture) << "the case needs two sprites on one page";
    EXPECT_GT(MostAlpha(gemPlace), 200) << "a sprite drawn later lands on the page already up";
    EXPECT_EQ(DecodedTimes(gem), 1);
    EXPECT_EQ(DecodedTimes(coin), 1) << "the others on the page are not read again";

    GpuObject::ForgetAll();  // as on a new context: the page goes up again, with both
    EXPECT_GT(MostAlpha(SpriteRegion(gem)), 200);
    EXPECT_GT(MostAlpha(SpriteRegion(coin)), 200);
    EXPECT_EQ(DecodedTimes(coin), 2);
    EXPECT_EQ(DecodedTimes(gem), 2);
}

}  // namespace
