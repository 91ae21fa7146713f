#include "engine/ui/ui_painter.h"

#include <gtest/gtest.h>

namespace {

UiPainter::Vertex At(float x, float y) { return {{x, y}, {0, 0}, kWhite}; }

void Square(UiPainter& painter, const Texture* texture, Vec2 corner, float side = 10) {
    painter.Quad(texture, At(corner.x, corner.y), At(corner.x + side, corner.y), At(corner.x + side, corner.y + side),
                 At(corner.x, corner.y + side));
}

TEST(UiPainterTest, ApartThingsShareRunsButOverlapsKeepTheirOrder) {
    const Texture sheet([] { return Bitmap(4, 4); });
    UiPainter painter;
    // Icons on plain tiles, side by side: two runs however many there are.
    for (int i = 0; i < 6; ++i) {
        Square(painter, nullptr, {i * 20.0f, 0});
        Square(painter, &sheet, {i * 20.0f + 2, 2}, 6);
    }
    ASSERT_EQ(painter.Runs().size(), 2u);
    EXPECT_EQ(painter.Runs()[0].vertices.size(), 36u);
    EXPECT_EQ(painter.Runs()[0].texture, &Texture::White());

    // A plain tile over an icon must come after it.
    Square(painter, nullptr, {2, 2}, 4);
    ASSERT_EQ(painter.Runs().size(), 3u);
    EXPECT_EQ(painter.Runs()[2].texture, &Texture::White());
}

TEST(UiPainterTest, AClipStartsItsOwnRunAndDropsWhatLiesOutside) {
    UiPainter painter;
    painter.transform = glm::scale(Mat4(1), Vec3(2, 2, 1));
    Square(painter, nullptr, {0, 0});
    painter.clip = Rect{{0, 0}, {30, 30}};
    Square(painter, nullptr, {5, 5});
    Square(painter, nullptr, {100, 100});  // outside the clip
    painter.alpha = 0;
    Square(painter, nullptr, {0, 0});  // not seen
    ASSERT_EQ(painter.Runs().size(), 2u);
    EXPECT_EQ(painter.Runs()[1].vertices.size(), 6u);
    EXPECT_EQ(painter.Runs()[1].clip, (Rect{{0, 0}, {30, 30}}));
    EXPECT_EQ(painter.Runs()[1].vertices[1].position, Vec2(30, 10));
}

// Drawing on the processor pays for every pixel, so what a plain opaque rectangle hides wholly is not drawn.
TEST(UiPainterTest, APlainOpaqueRectangleHidesWhatLiesWhollyUnderIt) {
    const Texture sheet([] { return Bitmap(4, 4); });
    UiPainter painter;
    Square(painter, &sheet, {0, 0}, 20);    // a picture under the whole cover
    Square(painter, nullptr, {30, 0}, 20);  // a plain tile half under it
    Square(painter, &sheet, {4, 4}, 4);     // wholly under it too
    Square(painter, nullptr, {0, 0}, 40);
    const std::vector<UiPainter::Run>& runs = painter.Runs();
    size_t drawn = 0;
    for (const UiPainter::Run& run : runs) drawn += run.vertices.size();
    EXPECT_EQ(drawn, 12u) << "the half-covered tile and the cover";
    ASSERT_EQ(runs.back().texture, &Texture::White());
    EXPECT_EQ(runs.back().vertices.back().position, Vec2(0, 40));

    // Whatever lets the pictures under it show leaves them drawn: see-through, turned, a picture of its own, or cut
    // short by a clip.
    const auto keepsWhatIsUnder = [&](auto cover) {
        painter = UiPainter();
        Square(painter, &sheet, {10, 10}, 10);
        cover();
        const std::vector<UiPainter::Vertex>& first = painter.Runs().front().vertices;
        return !first.empty() && first.front().position == Vec2(10, 10);
    };
    EXPECT_TRUE(keepsWhatIsUnder([&] {
        painter.alpha = 0.9f;
        Square(painter, nullptr, {0, 0}, 40);
    }));
    EXPECT_TRUE(keepsWhatIsUnder([&] {
        painter.transform = glm::rotate(Mat4(1), 0.3f, Vec3(0, 0, 1));
        Square(painter, nullptr, {-20, -20}, 80);
    }));
    EXPECT_TRUE(keepsWhatIsUnder([&] { Square(painter, &sheet, {0, 0}, 40); }));
    EXPECT_TRUE(keepsWhatIsUnder([&] {
        painter.clip = Rect{{0, 0}, {15, 40}};
        Square(painter, nullptr, {0, 0}, 40);
    }));
    EXPECT_FALSE(keepsWhatIsUnder([&] {
        painter.clip = Rect{{0, 0}, {25, 40}};
        Square(painter, nullptr, {0, 0}, 40);
    }));
}

TEST(UiPainterTest, ASlicedPictureKeepsItsCornersAndAFillCutsIt) {
    UiPainter painter;
    const Insets border = Insets::All(10), uv = Insets::All(0.25f);
    painter.Sliced({{0, 0}, {100, 40}}, {}, border, uv, {kWhite, kBlack});
    const auto& vertices = painter.Runs()[0].vertices;
    ASSERT_EQ(vertices.size(), 9u * 6);
    EXPECT_EQ(vertices[0].position, Vec2(0, 0));
    EXPECT_EQ(vertices[1].position, Vec2(10, 0));
    EXPECT_EQ(vertices[1].uv.x, 0.25f);
    EXPECT_EQ(vertices[0].color, kBlack);  // the gradient's bottom

    painter.Clear();
    const Rect half{{0, 0}, {50, 40}};
    painter.Sliced({{0, 0}, {100, 40}}, {}, border, uv, {kWhite, kWhite}, &half);
    float right = 0;
    for (const UiPainter::Vertex& vertex : painter.Runs()[0].vertices) right = std::max(right, vertex.position.x);
    EXPECT_EQ(right, 50);
    EXPECT_EQ(painter.Runs()[0].vertices.size(), 6u * 6);

    // Smaller than its two corners, it squeezes them.
    painter.Clear();
    painter.Sliced({{0, 0}, {10, 40}}, {}, border, uv, {kWhite, kWhite});
    EXPECT_EQ(painter.Runs()[0].vertices[1].position, Vec2(5, 0));
}

}  // namespace
