/*
 * Checks the long press that starts a drag, the ring that shows its progress, and the reward card.
 * DragTest feeds the pointer through Input and records the element's events as words, so that
 * their order and number can be compared. CardTest builds a card from bare parts with two short
 * clips, and follows its perk map, its rising count and its icons. Timing matters throughout, as
 * the tests run frames for part of a hold or clip and look at the state between steps.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/screens/drop_item_card.h"
#include "game/core/screens/ui_drag_event.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class DragTest : public EngineTest {
protected:
    DragTest() {
        GameObject& ring = GameObject::Create("Ring");
        // The ring is inactive while it is assembled, so the indicator has its image before it
        // first becomes active.
        ring.SetActive(false);
        ring.Add<LongPressIndicator>().indicator = &ring.Add<Image>();
        ring.SetActive(true);
        element.OnBeginDragEvent.Add(&listener, [this] { events.push_back("begin"); });
        element.OnDragEvent.Add(&listener, [this] { events.push_back("drag"); });
        // The end of a drag is expected to come without pointer data; "end?" would show that some
        // was passed.
        element.OnEndDragEvent.Add(&listener,
                                   [this](const UiPointer* data) { events.push_back(data ? "end?" : "end"); });
    }

    void Press(Vec2 at) {
        Input::Feed({PointerEvent::Kind::Down, 0, at});
        RunFrames();
        // No canvas passes touches on here, so the press is handed to the element directly. Input
        // is fed as well, because moves and releases reach the element only through it.
        element.OnPointerDown(UiPointer{.position = at, .pressPosition = at});
    }
    // Runs no frame itself; the move is noticed when the test next lets time pass.
    void MoveTo(Vec2 at) { Input::Feed({PointerEvent::Kind::Move, 0, at}); }
    void Release() {
        Input::Feed({PointerEvent::Kind::Up, 0, Input::PointerPosition()});
        RunFrames();
    }
    bool RingShows() const { return LongPressIndicator::Instance->indicator->IsEnabled(); }
    float RingFill() const { return LongPressIndicator::Instance->indicator->fillAmount; }

    UIDragEvent& element = GameObject::Create("Piece").Add<UIDragEvent>();
    Object listener;
    std::vector<std::string> events;
};

TEST_F(DragTest, AShortHoldFillsTheRingAndRaisesNothing) {
    Press({100, 100});
    RunSeconds(0.05);
    // The ring stays hidden at first, so a quick tap doesn't make it flash.
    EXPECT_FALSE(RingShows());
    RunSeconds(0.45);
    EXPECT_TRUE(RingShows());
    // The hold takes between 0.6 and 0.7 s, as the next test shows, and 0.5 / 0.7 is about 0.71.
    EXPECT_NEAR(RingFill(), 0.7f, 0.05f);
    Release();
    EXPECT_FALSE(RingShows());
    EXPECT_TRUE(events.empty());
}

TEST_F(DragTest, AHeldPressBeginsOnceThenDragsEveryFrameUntilTheReleaseAnywhere) {
    Press({100, 100});
    RunSeconds(0.6);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 0.1));
    // RunUntil stops at the first frame with an event, so the beginning and the first drag belong
    // to the same frame.
    EXPECT_THAT(events, ElementsAre("begin", "drag"));
    EXPECT_FALSE(RingShows());

    MoveTo({300, 100});  // once the drag is on, distance no longer matters
    RunFrames(3);
    // One drag from the frame that began it and one from each of the three frames since.
    EXPECT_EQ(std::ranges::count(events, "drag"), 4);
    Release();
    EXPECT_EQ(events.back(), "end");
    EXPECT_EQ(std::ranges::count(events, "end"), 1);
}

TEST_F(DragTest, MovingAwayDuringTheHoldAbandonsIt) {
    Press({100, 100});
    RunSeconds(0.3);
    MoveTo({160, 100});
    // A full second is longer than the hold, so this also shows that resting at the new place
    // doesn't start it again.
    RunSeconds(1);
    EXPECT_FALSE(RingShows());
    Release();
    EXPECT_TRUE(events.empty());
}

TEST_F(DragTest, DestroyingTheElementEndsTheDragOnce) {
    Press({100, 100});
    // Past the end of the hold, so the drag is on when the element goes.
    RunSeconds(0.8);
    Destroy(element.object);
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(events, "end"), 1);
}

TEST_F(DragTest, TheRingHidesAQuarterSecondAfterTheLastProgress) {
    LongPressIndicator& ring = *LongPressIndicator::Instance;
    // Progress arrives for 30 frames in a row, and each call has to put off the hiding, which
    // counts from the last one.
    for (int frame = 0; frame < 30; ++frame) {
        ring.SetProgress(0.5f);
        RunFrames();
    }
    EXPECT_TRUE(RingShows());
    RunSeconds(0.2);
    EXPECT_TRUE(RingShows());
    RunSeconds(0.1);
    EXPECT_FALSE(RingShows());
}

// A card built as a screen would build it, and left hidden until its first reward.
class CardTest : public EngineTest {
protected:
    CardTest() {
        UiRect::Of(root).SetSize({300, 400});
        card.fullIcon = &root.AddChild("Full").Add<Image>();
        card.halfIcon = &root.AddChild("Half").Add<Image>();
        card.iconBackground = &root.AddChild("Background").Add<Image>();
        card.countBackground = &root.AddChild("CountBackground").Add<Image>();
        card.countText = &root.AddChild("Count").Add<Label>();
        card.cardAnimation = &root.Add<ClipPlayer>();
        // The marker 0.3 s into the clip is what the count waits for.
        card.cardAnimationShow.Mark(0.3f, "Shown");
        // This clip switches the card off at 0.2 s.
        card.cardAnimationHide.Active(root, 0, 0.2f);
        card.newHint = &root.AddChild("New");
        UiRect& map = UiRect::Of(root.AddChild("Map"));
        // The authored place, from which the shift that centres a shape is measured.
        map.SetAnchoredPosition({100, 0});
        card.mapItemTemplate = &UiRect::Of(map.object->AddChild("Cell"));
        card.mapItemTemplate->SetSize({25, 25});
        card.mapItemTemplate->object->Add<Image>();
    }

    UiRect& Map() { return UiRect::Of(*card.mapItemTemplate->object->Parent()); }
    const std::string& Count() { return card.countText->text; }

    static GameObject& Hidden(std::string name) {
        GameObject& object = GameObject::Create(std::move(name));
        object.SetActive(false);
        return object;
    }

    // The card is added to an object that is already hidden, so its fields can be filled before it
    // first becomes active. root must stay declared before card, which is made from it.
    GameObject& root = Hidden("Card");
    DropItemCard& card = root.Add<DropItemCard>();
};

TEST_F(CardTest, APerkShapeFilledWhileHiddenIsCentredOnTheAuthoredPlace) {
    card.ClearMap();
    const IVec2 shape[] = {{0, 0}, {1, 0}, {1, 1}};
    card.SetMap(shape);
    root.SetActive(true);

    EXPECT_TRUE(Map().object->IsActive());
    // The shape reaches one cell right and one up, so the map moves back by 25 each way: 100 - 25
    // = 75 and 0 - 25 = -25.
    EXPECT_EQ(Map().AnchoredPosition(), Vec2(75, -25));
    std::vector<Vec2> cells;
    for (GameObject* cell : Map().object->Children())
        if (cell != card.mapItemTemplate->object) cells.push_back(UiRect::Of(*cell).OffsetMin());
    const Vec2 origin = card.mapItemTemplate->OffsetMin();
    // The template itself serves as the cell at {0, 0}, so only two copies exist; one step on the
    // grid is 50 units.
    EXPECT_THAT(cells, ElementsAre(origin + Vec2(50, 0), origin + Vec2(50, 50)));

    card.ClearMap();
    const IVec2 single[] = {{0, 0}};
    card.SetMap(single);
    RunFrames();
    EXPECT_EQ(Map().object->Children().size(), 1u);
    // A single cell needs no shift. The map is back at its authored place, so the earlier shift
    // has not been carried over.
    EXPECT_EQ(Map().AnchoredPosition(), Vec2(100, 0));
}

TEST_F(CardTest, TheCountWaitsForTheShowClipThenRisesFastAtFirst) {
    root.SetActive(true);
    card.SetCountStart(0);
    card.SetCount(250);
    card.Show(1);
    // The second call replaces the delay of the first, so nothing shows yet at 1.5 s.
    card.Show(2);
    RunSeconds(1.5);
    EXPECT_EQ(Count(), "");
    RunSeconds(0.55);
    // At 2.05 s the clip is running but its marker is still ahead, so the count stands at its
    // start value.
    EXPECT_EQ(Count(), "+0");
    // This reaches 2.6 s: the clip began at 2 s and its marker came at 2.3, so the count has been
    // rising for about 0.3 s.
    RunSeconds(0.3 + 0.25);
    // Drops the plus sign before reading the number.
    const int halfway = std::stoi(Count().substr(1));
    EXPECT_GT(halfway, 125);
    EXPECT_LT(halfway, 250);
    RunSeconds(0.3);
    EXPECT_EQ(Count(), "+250");

    card.SetCount(12, "{0}%");
    // Runs the count by itself, without the show clip or its marker.
    card.Animate(0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(Count(), "+12%");
}

TEST_F(CardTest, OnlyTheChosenIconShowsAndTheHideClipLeavesTheCardInvisible) {
    root.SetActive(true);
    card.SetupIcon(DropItemCard::IconType::Full, {});
    EXPECT_TRUE(card.fullIcon->object->IsActive());
    EXPECT_FALSE(card.halfIcon->object->IsActive());
    // Undefined must also hide the icon chosen before.
    card.SetupIcon(DropItemCard::IconType::Undefined, {});
    EXPECT_FALSE(card.fullIcon->object->IsActive());
    EXPECT_FALSE(card.halfIcon->object->IsActive());

    card.Hide();
    RunSeconds(0.3);
    EXPECT_FALSE(root.IsActive());
}

}  // namespace
