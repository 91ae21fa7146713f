/*
 * Checks what the interface reports about itself: which texts can be read, which controls a tap
 * would reach, and where an object appears on the screen. The first test builds a page of
 * overlapping, faded, disabled and off-screen elements and compares the names that Texts and
 * Controls return. The second puts a camera before an object in the world and follows a
 * WorldAnchor that keeps a badge over it.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"

namespace {

class SightTest : public UiTest {
protected:
    Label& AddText(GameObject& parent, std::string name, Vec2 centre) {
        Label& label = AddBox(parent, name, centre, {300, 80}).object->Add<Label>();
        // The colour tag is there so that comparing with the bare name also proves that tags are
        // left out of the reported text.
        label.text = "<color=#ffdc4a>" + name + "</color>";
        return label;
    }

    Button& AddButton(GameObject& parent, std::string name, Vec2 centre) {
        GameObject& object = *AddBox(parent, name, centre, {300, 120}).object;
        object.Add<Image>().takesTouches = true;
        AddText(object, name + " TEXT", {0, 0});
        return object.Add<Button>();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Ui::VisibleText& text : Ui::VisibleTexts()) texts.push_back(text.text);
        return texts;
    }
    static std::vector<std::string> Controls() {
        std::vector<std::string> names;
        for (const Ui::ReachableControl& control : Ui::ReachableControls()) names.push_back(control.object->name);
        return names;
    }
};

TEST_F(SightTest, OnlyWhatCanBeSeenIsReadAndOnlyWhatATapWouldReachIsOffered) {
    AddText(root, "SHOWN", {0, 600});
    AddText(root, "FADED", {0, 500}).color.a = 0;
    AddText(root, "OFF SCREEN", {2000, 0});
    Label& covered = AddText(root, "COVERED", {0, 400});
    Image& popup = AddBox(root, "Popup", {0, 200}, {600, 500}).object->Add<Image>();
    popup.takesTouches = true;
    // Taking the popup's sibling index puts this button just before it, so the popup is drawn over
    // it. The button spans 190 to 310 in height and the popup -50 to 450, so it is covered
    // completely.
    AddButton(root, "Under", {0, 250}).object->SetSiblingIndex(popup.object->SiblingIndex());  // behind it
    // As a child of the popup it is drawn over it, and its centre lies at 200 - 100 = 100 on the
    // page.
    AddButton(*popup.object, "Ok", {0, -100});
    Button& locked = AddButton(root, "Locked", {0, -400});
    // A locked button keeps its readable text but is not offered as a control.
    locked.SetInteractable(false);
    // It spans -690 to -390 across and the page begins at -540, so 150 units remain visible.
    AddButton(root, "Half", {-540, -600});  // half off the left edge, still reachable
    RunFrames();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"SHOWN", "Ok TEXT", "Locked TEXT", "Half TEXT"}));
    EXPECT_EQ(Controls(), (std::vector<std::string>{"Ok", "Half"}));
    const auto controls = Ui::ReachableControls();
    EXPECT_EQ(controls[0].text, "Ok TEXT");
    // The reported position must be a point where a touch really lands on the control, not merely
    // its centre, which here lies right on the screen's edge.
    EXPECT_EQ(Ui::HandlerAt(controls[1].position)->name, "Half");

    popup.color.a = 0.5f;  // a see-through cover leaves the text readable
    // No frame is run after the change, so the answer has to be worked out when asked. Index 1
    // follows SHOWN in hierarchy order.
    EXPECT_EQ(Texts()[1], "COVERED");
    covered.object->SetActive(false);
    EXPECT_EQ(Texts()[1], "Under TEXT");
}

TEST_F(SightTest, AThingInTheWorldIsFoundWhereTheCameraShowsIt) {
    GameObject& thing = GameObject::Create("Thing");
    EXPECT_EQ(Ui::ScreenPositionOf(thing), Vec2(0));  // nothing sees it
    GameObject& eye = GameObject::Create("Eye");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>();
    const Vec2 seen = Ui::ScreenPositionOf(thing);
    // The camera looks along +z from 10 units back, so the origin falls in the middle of the 540 x
    // 960 screen.
    EXPECT_NEAR(seen.x, 270, 0.01f);
    EXPECT_NEAR(seen.y, 480, 0.01f);
    thing.SetPosition({1, 0, 0});
    EXPECT_GT(Ui::ScreenPositionOf(thing).x, 280);
    EXPECT_EQ(Ui::ScreenPositionOf(root), Vec2(270, 480));  // an interface object by its rectangle

    // A badge that keeps over it, a little above, inside a panel that is itself moved.
    UiRect& panel = AddBox(root, "Panel", {200, 100}, {400, 400});
    WorldAnchor& badge = AddBox(*panel.object, "Badge", {0, 0}, {50, 50}).object->Add<WorldAnchor>();
    badge.target = &thing;
    badge.offset = {0, 40};
    RunFrames();
    // The offset is in design units, at half a pixel each: 40 units are 20 pixels up.
    const Vec2 over = Ui::ScreenPositionOf(thing) + Vec2(0, 40 * 0.5f);
    EXPECT_NEAR(badge.Frame().WorldRect().Center().x, over.x, 0.01f);
    EXPECT_NEAR(badge.Frame().WorldRect().Center().y, over.y, 0.01f);
    thing.SetPosition({-1, 1, 0});
    RunFrames();
    // The offset has no horizontal part, so the two x values must agree without a correction.
    EXPECT_NEAR(badge.Frame().WorldRect().Center().x, Ui::ScreenPositionOf(thing).x, 0.01f);
}

}  // namespace
