// The flight of a new lootbox into its slot: it leaves the start rectangle at its size, rises, lands
// in the slot's and stays there, above everything while it flies.
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_test.h"
#include "game/rewards/lootboxes/lootbox_slot_add_animation.h"

namespace {

class LootboxFlightTest : public UiTest {};

TEST_F(LootboxFlightTest, TheBoxLeavesTheStartArcsOverItAndRestsInTheSlot) {
    // The start is larger than the slot's rest rectangle and far above it, 400 against 200 wide,
    // so the position and size checks below can tell the two ends apart.
    UiRect& start = AddBox(root, "Start", {0, 200}, {400, 400});
    GameObject& slot = AddBox(root, "Slot", {-300, -500}, {300, 300}).object->AddChild("Face");
    UiRect::Of(slot).SetAnchors({0, 0}, {1, 1});
    UiRect& end = AddBox(slot, "Rest", {0, 0}, {200, 200});
    UiRect& picture = AddBox(slot, "Picture", {0, 0}, {200, 200});
    auto& flight = slot.Add<LootboxSlotAddAnimation>();
    flight.fitStart = &start;
    flight.fitEnd = &end;
    flight.lootbox = &picture;
    flight.animationDuration = 1;
    // The height curve dips to -0.3 at 35% of the flight while the position curve climbs evenly
    // from 0 to 1. The check on the highest point expects that dip to show as a rise above the
    // start.
    flight.heigthCurve = Curve{{0, 0}, {0.35f, -0.3f}, {1, 1}};
    flight.posCurve = Curve{{0, 0}, {1, 1}};
    RunFrames();
    EXPECT_NEAR(picture.WorldRect().Center().x, end.WorldRect().Center().x, 0.5f) << "at rest in the slot";

    flight.Animate();
    RunFrames();
    // The tolerance is 5 here and 0.5 at rest, which leaves room for the distance flown since
    // Animate().
    EXPECT_NEAR(picture.WorldRect().Center().x, start.WorldRect().Center().x, 5);
    EXPECT_NEAR(picture.WorldRect().Size().x, start.WorldRect().Size().x, 5) << "the start's size";
    ASSERT_NE(picture.object->Get<Canvas>(), nullptr);
    EXPECT_EQ(picture.object->Get<Canvas>()->sortingOrder, LootboxSlotAddAnimation::kFlightSortingOrder);

    float highest = picture.WorldRect().Center().y;
    // The top of the arc falls between known moments, so the highest centre is gathered over the
    // whole flight. A flight that didn't end would keep the test in this loop.
    while (flight.IsFlying()) {
        RunFrames();
        highest = std::max(highest, picture.WorldRect().Center().y);
    }
    EXPECT_GT(highest, start.WorldRect().Center().y + 20) << "a hop up before it falls";
    RunFrames();
    EXPECT_NEAR(picture.WorldRect().Center().x, end.WorldRect().Center().x, 0.5f);
    EXPECT_NEAR(picture.WorldRect().Center().y, end.WorldRect().Center().y, 0.5f);
    EXPECT_NEAR(picture.WorldRect().Size().x, end.WorldRect().Size().x, 0.5f);
    EXPECT_EQ(picture.object->Get<Canvas>(), nullptr) << "back in the slot's own layer";
}

}  // namespace
