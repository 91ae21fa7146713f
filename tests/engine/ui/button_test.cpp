#include "engine/ui/button.h"

#include "engine/console/debug_console.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"

namespace {

// Writes down what reaches it.
class Recorder : public UiComponent, public PointerHandler {
public:
    void OnPointerDown(const UiPointer& pointer) override { log += "down" + std::to_string(pointer.pointer) + " "; }
    void OnPointerUp(const UiPointer& pointer) override { log += "up" + std::to_string(pointer.pointer) + " "; }
    void OnClick(const UiPointer& pointer) override { log += "click" + std::to_string(pointer.pointer) + " "; }

    std::string log;
};

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        face.takesTouches = true;
        button.image = &face;
        button.squashed = &squashed;
        button.OnClicked.Add(&listener, [this] { ++clicks; });
    }

    GameObject& object = *AddBox(root, "Button", {0, 0}, {300, 150}).object;
    Image& face = object.Add<Image>();
    Button& button = object.Add<Button>();
    GameObject& squashed = *AddRect(object, "Face", {0, 0}, {1, 1}, {0, 0}, {0, 0}).object;
    Object listener;
    int clicks = 0;
    const Vec2 centre = Pixel({0, 0});
    const Vec2 outside = Pixel({0, 400});
};

TEST_F(ButtonTest, ATapClicksOnceAndAReleaseElsewhereDoesNot) {
    Tap(centre);
    EXPECT_EQ(clicks, 1);

    Press(centre);
    Release(outside);
    EXPECT_EQ(clicks, 1);
    Press(outside);
    Release(centre);
    EXPECT_EQ(clicks, 1);

    // Sliding about on it is still a tap, with nothing there to scroll.
    Drag(centre - Vec2(60, 0), centre + Vec2(60, 0));
    EXPECT_EQ(clicks, 2);

    // A press and its release in one frame still click.
    Input::Feed({PointerEvent::Kind::Down, 0, centre});
    Input::Feed({PointerEvent::Kind::Up, 0, centre});
    RunFrames();
    EXPECT_EQ(clicks, 3);

    // Losing focus lets go of the finger, and that is no tap.
    Press(centre);
    Application::SetFocus(false);
    RunFrames();
    Application::SetFocus(true);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 3);
    EXPECT_FLOAT_EQ(squashed.LocalScale().x, 1);

    // The open console is in front of everything; a press that it interrupts still ends.
    Press(centre);
    DebugConsole::Get().SetOpen(true);
    Release(centre);
    EXPECT_EQ(clicks, 4);
    Tap(centre);
    EXPECT_EQ(clicks, 4);
    DebugConsole::Get().SetOpen(false);
}

// A window that pops open grows under a still finger: the button pressed answers wherever the growth has
// carried it, unless something now covers the spot that was pressed.
TEST_F(ButtonTest, AStillFingerOnAGrowingWindowClicksWhatItPressedUnlessItIsCovered) {
    GameObject& window = *AddBox(root, "Window", {0, 0}, {800, 800}).object;
    GameObject& grown = *AddBox(window, "Grown", {0, -300}, {300, 150}).object;
    grown.Add<Image>().takesTouches = true;
    int grownClicks = 0;
    grown.Add<Button>().OnClicked.Add(&listener, [&] { ++grownClicks; });
    const Vec2 halfway = Pixel({0, -150});  // the button's middle while the window is at half its size

    window.SetLocalScale(0.5f);
    RunFrames();
    Press(halfway);
    window.SetLocalScale(1);
    Release(halfway);
    EXPECT_EQ(grownClicks, 1);

    window.SetLocalScale(0.5f);
    RunFrames();
    Press(halfway);
    window.SetLocalScale(1);
    AddTarget(root, "Cover", {0, -300}, {400, 200});
    Release(halfway);
    EXPECT_EQ(grownClicks, 1) << "a spot covered since the press chose nothing";
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ItSquashesWhileHeldAndSpringsBack) {
    Press(centre);
    RunSeconds(0.1);
    EXPECT_LT(squashed.LocalScale().x, 0.95f);
    EXPECT_EQ(object.LocalScale().x, 1);  // the touch area stays whole
    Release(outside);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(squashed.LocalScale().x, 1);
}

TEST_F(ButtonTest, ASwitchedOffButtonOrOneUnderARefusingGroupStopsTheTouchButDoesNothing) {
    TouchArea& behind = AddTarget(root, "Behind", {0, 0}, {1000, 1000});
    behind.object->SetSiblingIndex(0);
    button.SetInteractable(false);
    RunSeconds(0.2);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Ui::GraphicAt(centre), &face);
    EXPECT_EQ(face.tint, button.colors.disabled);
    EXPECT_TRUE(face.grey);

    button.SetInteractable(true);
    AlphaGroup::Of(root).interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.AcceptsTaps());
    RunSeconds(0.2);
    EXPECT_TRUE(face.grey);  // it shows what the group above it decided

    AlphaGroup::Of(root).interactable = true;
    RunSeconds(0.2);
    EXPECT_EQ(face.tint, button.colors.normal);
    EXPECT_FALSE(face.grey);

    // Code may click it in any state.
    object.SetActive(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EachFingerGetsItsOwnReleaseWhereverItHappens) {
    Input::SetMultiTouchEnabled(true);
    Recorder& left = AddBox(root, "Left", {-300, 500}, {200, 200}).object->Add<Recorder>();
    left.object->Add<TouchArea>();
    Recorder& right = AddBox(root, "Right", {300, 500}, {200, 200}).object->Add<Recorder>();
    right.object->Add<TouchArea>();
    // The handler is found on the touched graphic's parents.
    AddTarget(*right.object, "Icon", {0, 0}, {50, 50});

    Press(Pixel({-300, 500}), 0);
    Press(Pixel({300, 500}), 1);
    Release(Pixel({300, 500}), 1);
    Release(outside, 0);
    EXPECT_EQ(left.log, "down0 up0 ");
    EXPECT_EQ(right.log, "down1 up1 click1 ");
}

TEST_F(ButtonTest, ASliderFollowsTheFingerAcrossItsWidth) {
    UiRect& track = AddBox(root, "Slider", {0, -500}, {800, 80});
    Slider& slider = track.object->Add<Slider>();
    track.object->Add<TouchArea>();
    Image& fill = AddRect(*track.object, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}).object->Add<Image>();
    slider.fill = &fill;
    slider.handle = &AddBox(*track.object, "Knob", {0, 0}, {60, 60});
    std::vector<float> heard;
    slider.OnValueChanged.Add(&listener, [&](float value) { heard.push_back(value); });

    Press(Pixel({-200, -500}));
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    MoveTo(Pixel({100, -480}));
    MoveTo(Pixel({900, -480}));
    Release(Pixel({900, -480}));
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(fill.fillAmount, 1);
    EXPECT_NEAR(slider.handle->WorldRect().Center().x, Pixel({400, 0}).x, 0.01f);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[1], 0.625f, 1e-4f);
    slider.SetValue(1);
    EXPECT_EQ(heard.size(), 3u);  // no change, no event

    // Taken by the knob, off its centre, it does not jump, and then follows the finger.
    const Vec2 knob = slider.handle->WorldRect().Center();
    Press(knob - Vec2(10, 0));
    EXPECT_EQ(slider.Value(), 1);
    MoveTo(knob - Vec2(60, 0));
    MoveTo(knob - Vec2(110, 0));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    Release(knob - Vec2(110, 0));
    EXPECT_NEAR(slider.handle->WorldRect().Center().x, knob.x - 100, 0.01f);
}

}  // namespace
