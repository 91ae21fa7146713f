// The picture tool's strips of poses.
#include "picture/pose_strip.h"
#include "engine/animation/animator_graph.h"
#include "support/engine_test.h"

namespace {

class PoseStripTest : public EngineTest {
protected:
    PoseStripTest() { engine.DrawNow(); }
};

// The same cell of a strip, as its own picture.
Bitmap Cell(const Bitmap& strip, int column, int row, int size) {
    constexpr int kGap = 2;
    Bitmap cell(size, size);
    for (int y = 0; y < size; ++y)
        std::copy_n(strip.At(column * (size + kGap), row * (size + kGap) + y), size * 4, cell.At(0, y));
    return cell;
}

TEST_F(PoseStripTest, DrawsARowOfChangingPosesForEachClip) {
    constexpr int kSize = 64;
    const std::vector<const AnimationClip*> clips = MatchClips({"showcase_w*", "showcase_cheer"});
    ASSERT_EQ(clips.size(), 2u);
    const Bitmap strip = PoseStrip(clips, "showcase_figure", std::nullopt, kSize);
    EXPECT_EQ(strip.height, 2 * kSize + 2);
    EXPECT_EQ(strip.width, 6 * kSize + 5 * 2);
    // The cheer jumps, so its middle pose is not its first.
    EXPECT_NE(Cell(strip, 0, 1, kSize).pixels, Cell(strip, 2, 1, kSize).pixels);
}

TEST_F(PoseStripTest, APatternThatMatchesNoClipIsRefused) {
    EXPECT_THROW(MatchClips({"showcase_*", "no_such_clip*"}), std::runtime_error);
}

}  // namespace
