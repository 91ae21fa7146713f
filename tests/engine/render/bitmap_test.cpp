#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<int, 4> At(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = bitmap.At(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(BitmapTest, ShrinkingAveragesBlocksWithoutDarkeningTheirEdges) {
    Bitmap picture(3, 2);  // the third column is a block cut off by the edge
    const auto set = [&](int x, int y, std::array<uint8_t, 4> color) { std::ranges::copy(color, picture.At(x, y)); };
    set(0, 0, {255, 0, 0, 255});  // one red pixel among clear black ones
    set(2, 0, {0, 0, 255, 255});
    set(2, 1, {0, 255, 0, 255});
    const Bitmap shrunk = picture.Shrunk(2);
    ASSERT_EQ(shrunk.width, 2);
    ASSERT_EQ(shrunk.height, 1);
    EXPECT_EQ(At(shrunk, 0, 0), (std::array<int, 4>{255, 0, 0, 64})) << "still pure red, a quarter covered";
    EXPECT_EQ(At(shrunk, 1, 0), (std::array<int, 4>{0, 128, 128, 128}));
}

}  // namespace
