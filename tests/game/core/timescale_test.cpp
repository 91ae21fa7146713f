/*
 * Covers a stack that sums one modifier per owner, and the service that turns two such stacks into
 * the game's time scale. Owners are plain objects that serve as identities. Changes to a stack are
 * reported to listeners, and the service's effect is read back from Time::Scale.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/core/game_level.h"
#include "game/core/messages/level_messages.h"
#include "game/core/timescale_service.h"
#include "support/engine_test.h"

namespace {

class StackableTest : public EngineTest {
protected:
    Object a, b;
};

TEST_F(StackableTest, EachOwnerHasOneShareAndEveryOperationReportsTheTotal) {
    StackableFloat stack;
    std::vector<float> totals;
    stack.OnValueChanged.Add(&a, [&](float total) { totals.push_back(total); });
    stack.AddModifier(&a, 5);
    stack.AddModifier(&a, 2);
    stack.AddModifier(&b, 4);
    stack.clampValue = true;
    stack.minValue = 1;
    stack.maxValue = 3;
    // Setting the clamp fields does not recompute the total, so it is still 2 + 4 = 6. The next
    // operation applies them: 4 is held to 3, a repeated removal reports 3 again, and the empty
    // stack's 0 is raised to 1.
    EXPECT_EQ(stack.Value(), 6);
    stack.RemoveModifier(&a);
    stack.RemoveModifier(&a);
    stack.Clear();
    EXPECT_THAT(totals, testing::ElementsAre(5, 2, 6, 3, 3, 1));
}

TEST_F(StackableTest, ANewOwnerAtAnOldAddressDoesNotTakeOverAShare) {
    StackableInt stack;
    std::optional<Object> owner(std::in_place);
    stack.AddModifier(&*owner, 1);
    // emplace destroys the first owner and builds the second at the same address. Both shares
    // count, 1 + 2 = 3, so an address alone does not identify an owner.
    stack.AddModifier(&owner.emplace(), 2);
    EXPECT_EQ(stack.Value(), 3);
    EXPECT_THROW(stack.AddModifier(&a, INT_MAX), std::overflow_error);
    EXPECT_THROW(stack.AddModifier(nullptr, 1), std::invalid_argument);
}

TEST_F(StackableTest, OneStackSlowsTimeTheOtherStopsItAndALevelResetsIt) {
    auto& timescale = GameObject::Create("Time").Add<TimescaleService>();
    RunFrames();
    // The scale is normal + clamped, held to at least 0.1, plus unclamped, held to at least 0. So
    // 1 - 100 gives 0.1, adding 0.5 gives 0.6, and an unclamped -100 can stop time altogether.
    const struct {
        float normal, clamped, unclamped, scale;
    } cases[] = {{1, -0.5f, 0, 0.5f}, {1, -100, 0, 0.1f}, {1, -100, 0.5f, 0.6f}, {2, -0.5f, 0, 1.5f}, {1, 0, -100, 0}};
    for (const auto& [normal, clamped, unclamped, scale] : cases) {
        timescale.SetNormalTimescale(normal);
        timescale.Modifiers.AddModifier(&a, clamped);
        timescale.ModifiersUnclamped.AddModifier(&a, unclamped);
        EXPECT_FLOAT_EQ(Time::Scale(), scale);
    }

    GameLevel::Publish(GameMessages::LevelStartedNotification{});
    EXPECT_EQ(Time::Scale(), 1);
    // The level's start set the scale to 1 but left the shares of a in place. Removing b, which
    // has none, makes the service compute again, and the -100 brings back 0.
    timescale.Modifiers.RemoveModifier(&b);
    EXPECT_EQ(Time::Scale(), 0);
    GameLevel::Publish(GameMessages::LevelProcessingFinished{});
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
