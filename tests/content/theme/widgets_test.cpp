// The theme's builders: where their places put things, and how their buttons and popups answer a finger.
#include "content/theme/widgets.h"
#include "drive/sight.h"
#include "engine/ui/ui_test.h"

namespace {

using namespace content;

class WidgetsTest : public UiTest {
protected:
    // In units from the parent's bottom left corner.
    Rect PlacedIn(const UiRect& parent, const Place& place) {
        // A unit is half a pixel on this test's canvas, so pixel distances are doubled: the 1000
        // wide parent covers 500 pixels.
        const UiRect& rect = UiRect::Of(AddNode(*parent.object, "Placed", place));
        const Rect pixels = rect.WorldRect(), frame = parent.WorldRect();
        return {(pixels.min - frame.min) * 2.0f, (pixels.max - frame.min) * 2.0f};
    }
};

TEST_F(WidgetsTest, EachPlacePutsTheRectangleWhereItsNameSays) {
    struct Case {
        const char* name;
        Place place;
        Rect expected;
    };
    // The parent is 1000 by 800. Center({10, 20}, {100, 50}) has its middle at 510, 420 and so
    // runs from 460, 395 to 560, 445. Stretch takes its insets as left, bottom, right, top: 1000 -
    // 30 is 970 and 800 - 40 is 760. TopStrip(50, 100, 25) begins 50 below the top at 750 and is
    // 100 high, so it ends at 650.
    const Case cases[] = {
        {"Center", Center({10, 20}, {100, 50}), {{460, 395}, {560, 445}}},
        {"Top", Top({0, -10}, {200, 100}), {{400, 690}, {600, 790}}},
        {"BottomLeft", BottomLeft({20, 30}, {100, 100}), {{20, 30}, {120, 130}}},
        {"Right", Right({-5, 0}, {50, 60}), {{945, 370}, {995, 430}}},
        {"Stretch", Stretch(10, 20, 30, 40), {{10, 20}, {970, 760}}},
        {"TopStrip", TopStrip(50, 100, 25), {{25, 650}, {975, 750}}},
        {"BottomStrip", BottomStrip(60, 120), {{0, 60}, {1000, 180}}},
    };
    const UiRect& parent = AddBox(root, "Parent", {0, 0}, {1000, 800});
    for (const Case& test : cases) {
        const Rect placed = PlacedIn(parent, test.place);
        EXPECT_NEAR(placed.min.x, test.expected.min.x, 0.5f) << test.name;
        EXPECT_NEAR(placed.min.y, test.expected.min.y, 0.5f) << test.name;
        EXPECT_NEAR(placed.max.x, test.expected.max.x, 0.5f) << test.name;
        EXPECT_NEAR(placed.max.y, test.expected.max.y, 0.5f) << test.name;
    }
}

TEST_F(WidgetsTest, AButtonSquashesUnderTheFingerAndClicksOnRelease) {
    const ButtonParts go = AddButton(root, "GoButton", "GO", Center({0, 0}, {400, 150}));
    int clicks = 0;
    go.button.OnClicked.Add(&root, [&] { ++clicks; });
    RunFrames();

    Press(Pixel({0, 0}));
    RunSeconds(0.2);
    // The face is what shrinks, and no click may have come while the finger is still down.
    EXPECT_LT(go.face.object->LocalScale().x, 0.97f);
    EXPECT_EQ(clicks, 0);
    Release(Pixel({0, 0}));
    RunSeconds(0.4);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(go.face.object->LocalScale().x, 1, 0.01f);
    // The same button is found by its object's name and by its caption.
    EXPECT_TRUE(Sight::ShowsButton("GoButton"));
    EXPECT_TRUE(Sight::ShowsButton("GO"));
}

TEST_F(WidgetsTest, AVideoButtonKeepsItsCaptionClearOfItsMark) {
    const ButtonParts claim = AddVideoButton(root, "ClaimButton", "CLAIM x2", Center({0, 0}, {450, 150}));
    const Image* mark = nullptr;
    // The mark is found by its sprite's name; if there is none the pointer stays null, and the
    // assertion stops the test before it is used.
    for (Image* image : claim.face.object->GetAllInChildren<Image>())
        if (image->sprite.Name() == "icons/video") mark = image;
    ASSERT_TRUE(mark);
    // From left to right the order must be the face's edge, the mark, the caption, with no overlap
    // between the last two.
    EXPECT_LT(mark->Frame().WorldRect().max.x, claim.label.Frame().WorldRect().min.x);
    EXPECT_GT(mark->Frame().WorldRect().min.x, claim.face.Frame().WorldRect().min.x);
}

TEST_F(WidgetsTest, APopupOvershootsAsItOpensAndShieldsWhatIsBehindIt) {
    // Sits at the centre, where the tap lands later, so the popup has to keep that tap from it.
    const ButtonParts behind = AddButton(root, "BehindButton", "BEHIND", Center({0, 0}, {300, 120}));
    int behindClicks = 0;
    behind.button.OnClicked.Add(&root, [&] { ++behindClicks; });
    const Popup popup = AddPopup(root, "Popup", "HELLO", {800, 600});
    AddCloseButton(popup.window);

    float largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        // The peak is tracked frame by frame, since the overshoot is gone by the time the scale
        // settles.
        largest = std::max(largest, popup.window.LocalScale().x);
    }
    EXPECT_GT(largest, 1.02f) << "it overshoots";
    EXPECT_NEAR(popup.window.LocalScale().x, 1, 0.01f) << "and settles";

    Tap(Pixel({0, 0}));
    RunFrames(2);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_FALSE(Sight::ShowsButton("BehindButton"));
    EXPECT_TRUE(Sight::ShowsButton("CloseButton"));
    EXPECT_TRUE(Sight::ShowsText("HELLO"));
}

}  // namespace
