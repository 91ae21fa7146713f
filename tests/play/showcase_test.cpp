// The showcase scene through the driver: what it sees, what a tap does, and what it draws.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "drive/sight.h"
#include "engine/base/json.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "support/game_test.h"

namespace {

// Runs the showcase scene by driver scripts and checks what it lists, how it answers taps and what
// it draws. Drive returns what a script printed, and Answer parses the last line of that as JSON.
// Positions are window pixels counted from the top left, so a point from Screen::ToWindow can go
// straight into a tap command. Pictures are checked by comparing colour channels at a few points,
// which leaves room for changes in shading. LargeShowcaseTest launches for itself, because the
// window's size must be in the options before the launch.
class ShowcaseTest : public GameTest {
protected:
    ShowcaseTest() {
        options.showcase = true;
        Launch();
    }

    // The last line that a command printed, as JSON.
    Json Answer(const std::string& script) {
        std::string output = Drive(script);
        // The line ends at the close go first, or the search below would stop at the last of them
        // and leave nothing to parse. If the output is a single line, rfind gives npos, and npos +
        // 1 wraps round to 0, so the whole of it is taken.
        output.erase(output.find_last_not_of('\n') + 1);
        return Json::Parse(output.substr(output.rfind('\n') + 1));
    }
};

TEST_F(ShowcaseTest, LookListsTheVisibleTextsAndTheButtonsInWindowPixels) {
    const Json look = Answer("wait 1\nlook");
    std::vector<std::string> texts, buttons;
    for (const Json& text : look["texts"].Items()) texts.push_back(text.AsString());
    for (const Json& button : look["buttons"].Items()) {
        buttons.push_back(button["name"].AsString());
        EXPECT_GT(button["x"].AsInt(), 0);
        EXPECT_LT(button["x"].AsInt(), 540);
        EXPECT_GT(button["y"].AsInt(), 480) << "the window's buttons are in its lower half, counted from the top";
        EXPECT_LT(button["y"].AsInt(), 960);
    }
    // Other texts may be on show too, but the list of buttons must be exactly these four, in any
    // order.
    EXPECT_THAT(texts, testing::IsSupersetOf({"PLAY", "CLAIM x2", "LEVEL 3 CLEARED!", "TAPS: 0", "LEGENDARY"}));
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("ClaimButton", "UpgradeButton", "PlayButton", "RefuseButton"));
    EXPECT_TRUE(look["tiles"].Items().empty());
}

TEST_F(ShowcaseTest, TapsReachButtonsByNameTextOrPointAndAreCounted) {
    Drive("wait 0.5\ntap PlayButton\nuntil text \"TAPS: 1\" 1\ntap \"NO THANKS\"\nexpect text \"TAPS: 2\"");
    const std::optional<Vec2> claim = Sight::Locate("ClaimButton");
    ASSERT_TRUE(claim);
    const Vec2 window = glm::round(Screen::ToWindow(*claim));
    // The count would rise for any button, so the log line is what proves that the point hit this
    // one.
    Drive(fmt::format("tap {},{}\nexpect text \"TAPS: 3\"\nexpect log \"CLAIM x2 was tapped\"", window.x, window.y));
    // The top bar holds no button, so a tap there changes nothing.
    Drive("tap 270,60\nexpect text \"TAPS: 3\"");
}

TEST_F(ShowcaseTest, TheKnockedDownFigureFallsAndStandsUpAgain) {
    Drive("until object Tumbler 1");
    const GameObject* hips = Scenes::FindObject("Tumbler")->FindChild("Hips");
    // The gap between the two limits keeps a figure halfway down from passing as either standing
    // or lying.
    constexpr float kStanding = 0.5f, kLying = 0.35f;  // metres above the road; at rest it is 0.62
    EXPECT_GT(hips->Position().y, kStanding);
    // The waits add up: the figure is looked at about 2.6 seconds after it was found, and again at
    // about 4.2.
    Drive("wait 2.6");
    EXPECT_LT(hips->Position().y, kLying) << "it lies on the road";
    Drive("wait 1.6");
    EXPECT_GT(hips->Position().y, kStanding) << "its animator has stood it up";
}

TEST_F(ShowcaseTest, AScreenshotShowsSkyRoadAndWindow) {
    const std::string file = directory.path + "/showcase.png";
    Drive("wait 1.5\nscreenshot " + file);
    const Bitmap picture = Bitmap::Load(file);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    const auto colorAt = [&](int x, int y) {
        const uint8_t* pixel = picture.At(x, y);
        return glm::ivec3(pixel[0], pixel[1], pixel[2]);
    };
    const glm::ivec3 sky = colorAt(270, 4), panel = colorAt(270, 700);
    EXPECT_GT(sky.b, sky.r + 40) << "a blue sky at the top";
    EXPECT_GT(panel.b, panel.r + 30) << "the navy window";
    EXPECT_LT(panel.g, 120);
    int differentRows = 0;
    // Compares each pixel of one column with the one above it, 959 pairs in all. A flat fill would
    // give 0.
    for (int y = 1; y < picture.height; ++y) differentRows += colorAt(100, y) != colorAt(100, y - 1);
    EXPECT_GT(differentRows, 40) << "a picture, not a flat fill";
}

// Where drawing is done on the processor a large window has its world drawn smaller and scaled up: the scene still
// fills the portrait screen, and the bars beside it, exactly.
class LargeShowcaseTest : public GameTest, public testing::WithParamInterface<IVec2> {};

TEST_P(LargeShowcaseTest, TheSceneFillsThePortraitScreenAndTheBarsStayBesideIt) {
    options.showcase = true;
    options.engine.windowSize = GetParam();
    Launch();
    const std::string file = directory.path + "/showcase.png";
    Drive("wait 1.5\nscreenshot " + file);
    const Bitmap picture = Bitmap::Load(file);
    ASSERT_EQ(IVec2(picture.width, picture.height), GetParam());
    const auto colorAt = [&](int x, int y) {
        const uint8_t* pixel = picture.At(x, y);
        return glm::ivec3(pixel[0], pixel[1], pixel[2]);
    };
    const IVec2 origin = Screen::Origin(), size = Screen::Size();
    const int x = origin.x + size.x / 2;
    // The height of 700 in a 960 screen, scaled: 1400 in one 1920 high, 1050 in one 1440 high.
    // Multiplying before dividing keeps the whole-number division from losing the fraction.
    const glm::ivec3 sky = colorAt(x, 8), panel = colorAt(x, size.y * 700 / 960);
    EXPECT_GT(sky.b, sky.r + 40) << "a blue sky at the top";
    EXPECT_GT(panel.b, panel.r + 30) << "the navy window";
    EXPECT_LT(panel.g, 120);
    // Without a margin at the left there are no bars to look at, and origin.x - 4 would lie
    // outside the picture.
    if (origin.x == 0) return;
    const glm::ivec3 bar(0x0d, 0x12, 0x30), justInside = colorAt(origin.x + 4, 8);
    EXPECT_EQ(colorAt(origin.x - 4, 8), bar);
    // The screen's last column is origin.x + size.x - 1, so + 3 is the fourth pixel beyond it, as
    // - 4 is the fourth before the first.
    EXPECT_EQ(colorAt(origin.x + size.x + 3, size.y - 8), bar);
    // The bar's own blue is 48 and its red 13, a difference of 35, so a bar that reached too far
    // in would fail this.
    EXPECT_GT(justInside.b, justInside.r + 40) << "the sky reaches the bar";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeShowcaseTest, testing::Values(IVec2(1080, 1920), IVec2(1920, 1440)));

TEST_F(ShowcaseTest, RenderTimesFramesAndCountsWhatTheyDraw) {
    const Json figures = Answer("wait 0.2\nrender 10");
    EXPECT_GT(figures["medianMs"].AsDouble(), 0);
    EXPECT_GE(figures["p99Ms"].AsDouble(), figures["medianMs"].AsDouble());
    EXPECT_GT(figures["triangles"].AsInt(), 3000) << "two figures, trees and a road";
    EXPECT_GT(figures["drawCalls"].AsInt(), 5);
    // The times above have no upper limit, so this is the check that notices a scene split into
    // many small draws.
    EXPECT_LT(figures["drawCalls"].AsInt(), 80);
}

}  // namespace
