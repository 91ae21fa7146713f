/*
 * Checks the helpers that fit the interface to the screen: safe area, picture proportions, shared
 * font sizes, canvases switched off behind panels, and markers held at the edge. Most tests build
 * a small page by hand, set the component's fields, run a few frames and read the resulting
 * rectangle, size or state. Frames are needed where a component works in its update; the plain
 * functions and the canvas switching answer at once.
 */
#include "game/ui/layout/screen_fitting.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/world_graphics.h"
#include "game/ui/displays/level_progress_display.h"
#include "game/ui/layout/canvas_utilities.h"
#include "game/ui/layout/widget_helpers.h"
#include "support/engine_test.h"

namespace {

class ScreenFittingTest : public EngineTest {
protected:
    // A new root with a canvas on each call; rectangles under it have something to be laid out in.
    GameObject& Page() {
        GameObject& page = GameObject::Create("Page");
        page.Add<Canvas>();
        return page;
    }
};

TEST_F(ScreenFittingTest, WithoutANotchTheSafeAreaIsTheWholeScreen) {
    GameObject& area = GameObject::Create("SafeArea", &Page());
    area.Add<SafeAreaSetter>();
    RunFrames(2);
    EXPECT_EQ(UiRect::Of(area).AnchorMin(), Vec2(0));
    EXPECT_EQ(UiRect::Of(area).AnchorMax(), Vec2(1));
}

// The picture is 200 by 100, twice as wide as high. In a 300 by 600 area it becomes 300 by 150
// when upright; turned by 90 degrees its width runs along the area's height, so it can grow to 600
// by 300.
TEST_F(ScreenFittingTest, APictureFitsItsAreaKeepingItsProportionsAndItsQuarterTurn) {
    struct Case {
        Vec2 area;
        float turn;
        Vec2 size;
    };
    for (const Case& test :
         {Case{{300, 300}, 0, {300, 150}}, Case{{300, 600}, 90, {600, 300}}, Case{{300, 600}, 0, {300, 150}}}) {
        GameObject& parent = GameObject::Create("Area", &Page());
        UiRect::Of(parent).SetSize(test.area);
        GameObject& picture = GameObject::Create("Picture", &parent);
        UiRect& rect = UiRect::Of(picture);
        // Stretched anchors tie the size to the parent's, so the fitting has to give the right
        // size in spite of them.
        rect.SetAnchors(Vec2(0), Vec2(1));
        picture.SetLocalRotation(glm::angleAxis(glm::radians(test.turn), Vec3(0, 0, 1)));
        SizeToParent(rect, {200, 100});
        EXPECT_NEAR(glm::distance(rect.Size(), test.size), 0, 1e-3f) << test.area.y << " " << test.turn;
    }
}

TEST_F(ScreenFittingTest, TheLongestLabelSizesItselfAndTheOthersFollow) {
    GameObject& row = GameObject::Create("Buttons", &Page());
    // The same index on the group and on its elements ties them together.
    row.Add<FontSizeGroup>().groupIndex = 3;
    Label* labels[2];
    const char* texts[] = {"OK", "CANCEL THE WHOLE THING"};
    for (int i = 0; i < 2; ++i) {
        GameObject& button = GameObject::Create("Button", &row);
        UiRect::Of(button).SetSize({200, 80});
        labels[i] = &button.Add<Label>();
        labels[i]->text = texts[i];
        labels[i]->fontSize = 60;
        auto& element = button.Add<FontSizeGroupElement>();
        element.groupIndex = 3;
        element.label = labels[i];
        // The element was added before its index and label were set; switching it off and on lets
        // it join the group with them.
        element.SetEnabled(false);
        element.SetEnabled(true);
    }
    RunFrames(3);
    EXPECT_EQ(row.Get<FontSizeGroup>()->MaxSizeLabel(), labels[1]);
    // The long text cannot fit a 200 by 80 button at 60, so it shrinks. The short one would fit
    // but must take the same size, or the buttons in a row would differ.
    EXPECT_LT(labels[1]->FittedFontSize(), 60);
    EXPECT_FLOAT_EQ(labels[0]->FittedFontSize(), labels[1]->FittedFontSize());
}

TEST_F(ScreenFittingTest, ACanvasStaysOffUntilEveryPanelThatCoversItHasGone) {
    GameObject& world = Page();
    Canvas& canvas = *world.Get<Canvas>();
    const auto disabler = [&](const char* name) -> CanvasDisabler& {
        GameObject& panel = GameObject::Create(name);
        // Switched off before the component is added, so no request goes out until the index and
        // target are set and the test opens the panel.
        panel.SetActive(false);
        auto& component = panel.Add<CanvasDisabler>();
        component.CanvasIndex = 1;
        component.target = &canvas;
        component.SendRequestOnLifecycleEvents = true;
        return component;
    };
    CanvasDisabler& shop = disabler("Shop");
    CanvasDisabler& lootbox = disabler("Lootbox");
    shop.object->SetActive(true);
    lootbox.object->SetActive(true);
    EXPECT_FALSE(canvas.IsEnabled());
    // The lootbox panel still covers the canvas. A simple on and off switch would bring it back
    // here, under a panel that is still open.
    shop.object->SetActive(false);
    EXPECT_FALSE(canvas.IsEnabled());
    lootbox.object->SetActive(false);
    EXPECT_TRUE(canvas.IsEnabled());
}

TEST_F(ScreenFittingTest, APointOffTheScreenIsPutOnTheEdgeAlongTheLineFromTheCentre) {
    struct Case {
        Vec3 point, clamped;
    };
    const Vec3 centre(100, 100, 0), bounds(50, 80, 0);
    // The bounds are half sizes, so the box runs from 50 to 150 across and from 20 to 180 up. A
    // negative depth means behind the camera and turns the direction round: (300, 300) is 200 out
    // both ways, becomes -200, and is scaled by a quarter to meet the nearer side at (50, 50). The
    // depth comes out as 0.
    for (const Case& test :
         {Case{{300, 100, 1}, {150, 100, 0}}, Case{{100, 400, 1}, {100, 180, 0}}, Case{{300, 300, -1}, {50, 50, 0}}}) {
        Vec3 point = test.point;
        float angle = 0;
        CanvasUtilities::ScreenPositionToBounds(point, angle, centre, bounds);
        EXPECT_NEAR(glm::distance(point, test.clamped), 0, 1e-3f) << test.point.x << "," << test.point.y;
    }
}

}  // namespace

namespace {

// A camera's picture with nothing to show takes no room, whatever size it was given, and keeps to that.
TEST_F(ScreenFittingTest, ARawImageWithNoPictureShrinksToNothingEveryFrame) {
    GameObject& picture = GameObject::Create("Picture", &Page());
    auto& fitter = picture.Add<RawImagePreserveAspectRatio>();
    fitter.rawImage = &picture.Add<TextureImage>();
    UiRect::Of(picture).SetSize({300, 200});
    RunFrames();
    EXPECT_EQ(UiRect::Of(picture).Size(), Vec2(0));
    // Given a size again after the first fit, to show that the fitter works on later frames too.
    UiRect::Of(picture).SetSize({300, 200});
    RunFrames();
    EXPECT_EQ(UiRect::Of(picture).Size(), Vec2(0));
}

// A world marker takes the colour and size of the state it is given, and ignores one it lacks.
TEST_F(ScreenFittingTest, AWorldMarkerWearsItsStates) {
    GameObject& marker = GameObject::Create("Marker");
    auto& item = marker.Add<SpriteRendererProgressItem>();
    item.sprite = &marker.Add<WorldSprite>();
    item.states = {{kWhite, 1}, {Color{1, 0.8f, 0.2f, 1}, 1.5f}};
    item.SetStateIndex(1);
    EXPECT_EQ(item.sprite->color, (Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(marker.LocalScale(), Vec3(1.5f));
    // There are only two states, so index 5 must neither read past the list nor change the size of
    // 1.5 left by state 1.
    item.SetStateIndex(5);
    EXPECT_EQ(marker.LocalScale(), Vec3(1.5f));
    item.SetStateIndex(0);
    EXPECT_EQ(marker.LocalScale(), Vec3(1));
}

}  // namespace
