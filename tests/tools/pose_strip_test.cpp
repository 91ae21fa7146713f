// The picture tool's strips of poses.
#include "engine/animation/animator_graph.h"
#include "picture/clip_strip.h"
#include "support/engine_test.h"

namespace {

class PoseStripTest : public EngineTest {
protected:
    PoseStripTest() { engine.DrawNow(); }
};

constexpr int kGap = 2;

// The same cell of a strip, as its own picture.
Bitmap Cell(const Bitmap& strip, int column, int row, IVec2 size) {
    Bitmap cell(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(strip.At(column * (size.x + kGap), row * (size.y + kGap) + y), size.x * 4, cell.At(0, y));
    return cell;
}

TEST_F(PoseStripTest, DrawsARowOfChangingPosesForEachClip) {
    constexpr int kSize = 64, kFrames = 6;
    constexpr IVec2 kCell{kSize, kSize * 3 / 2};
    const std::vector<const AnimationClip*> clips = MatchClips({"showcase_w*", "showcase_cheer"});
    ASSERT_EQ(clips.size(), 2u);
    const Bitmap strip = ClipStrips(clips, kFrames, kSize);
    EXPECT_EQ(strip.height, 2 * kCell.y + kGap);
    EXPECT_EQ(strip.width, kFrames * kCell.x + (kFrames - 1) * kGap);
    // The cheer jumps, so its middle pose is not its first.
    EXPECT_NE(Cell(strip, 0, 1, kCell).pixels, Cell(strip, 2, 1, kCell).pixels);
}

TEST_F(PoseStripTest, APatternThatMatchesNoClipIsRefused) {
    EXPECT_THROW(MatchClips({"showcase_*", "no_such_clip*"}), std::runtime_error);
}

}  // namespace
