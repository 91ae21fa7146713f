#include <gtest/gtest.h>

#include "engine/platform/screen.h"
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

}  // namespace
