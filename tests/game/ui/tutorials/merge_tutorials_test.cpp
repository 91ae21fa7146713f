// The second and fourth levels' merge hints, in the real gameplay scene.
#include <fmt/format.h>

#include "drive/sight.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/ui/tutorials/tutorial_hand.h"
#include "game/ui/tutorials/tutorial_merge.h"
#include "support/game_test.h"

namespace {

class MergeTutorialsTest : public GameTest {
protected:
    // Gives the name by which the driver knows the tile, from its place in the field's list: the
    // item on the seventh tile gives Tile6. No item, or one that lies on no tile, gives an empty
    // string, which callers must check before using it as a name.
    static std::string TileOf(const GameObject* item) {
        const auto& tiles = Find<MergeField>().AllTiles();
        for (size_t i = 0; i < tiles.size(); ++i)
            if (const ItemCraft* placed = tiles[i]->PlacedItem(); item && placed && placed->object == item)
                return fmt::format("Tile{}", i);
        return {};
    }

    // The hand rests on the first item before its swipe and on the second as the swipe ends.
    template <class Tutorial>
    void ExpectHandSwipes(const Tutorial& tutorial, const std::string& hand) {
        const std::string from = TileOf(tutorial.HandStart());
        const std::string to = TileOf(tutorial.HandEnd());
        ASSERT_FALSE(from.empty());
        ASSERT_FALSE(to.empty());
        // Waits for the start of a swipe before its end, so both positions are checked in order. A
        // failed check here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return tutorial.tutorialAnimator->HandMoveFraction() == 0; }, 3));
        EXPECT_LT(glm::distance(*Sight::Locate(hand), *Sight::Locate(from)), 60.0f);
        ASSERT_TRUE(RunUntil([&] { return tutorial.tutorialAnimator->HandMoveFraction() == 1; }, 3));
        EXPECT_LT(glm::distance(*Sight::Locate(hand), *Sight::Locate(to)), 60.0f);
    }

    // Drags the item the hand starts on to the one it ends on.
    template <class Tutorial>
    void FollowTheHand(const Tutorial& tutorial) {
        // The hand's ends are read before the drag begins, since the merge changes what lies on
        // the tiles.
        Drive(fmt::format("drag {} {}\nwait 1", TileOf(tutorial.HandStart()), TileOf(tutorial.HandEnd())));
    }
};

// Follows the hint through a restart, a chain of merges and a lost level. Seeing the hint, or even
// merging everything, does not mark it finished; the end of the level does, whether won or lost.
TEST_F(MergeTutorialsTest, TheSecondLevelPointsAtPairsThatMergeUntilTheLevelEndsEvenInALoss) {
    BootAtLevel(1);
    // A pointer and not a reference, because the restart below builds the game anew and the
    // tutorial must be found again.
    auto* tutorial = &Find<TutorialMergeSecond>();
    Drive("tap StartButton");
    // The hint can be up before it has a pair, so the far end is awaited as well.
    ASSERT_TRUE(RunUntil([&] { return tutorial->IsHintShown() && tutorial->HandEnd(); }, 20));
    RunSeconds(1.5);
    EXPECT_TRUE(Sight::ShowsText("MERGE THESE TWO"));
    ExpectHandSwipes(*tutorial, "MergeSecondHand");
    Drive("tap 270,300\nwait 0.5");
    EXPECT_TRUE(tutorial->IsHintShown()) << "a tap elsewhere changes nothing";

    // Closing the game halfway through the level: it comes back with the level.
    Boot();
    tutorial = &Find<TutorialMergeSecond>();
    EXPECT_FALSE(TutorialMergeSecond::IsTutorialFinished());
    Drive("tap StartButton");
    ASSERT_TRUE(RunUntil([&] { return tutorial->IsHintShown() && tutorial->HandEnd(); }, 20));
    RunSeconds(1.5);

    // Each merge changes the board, so the hand is checked again for the new pair. The limit of
    // six stops a hint that would keep pointing without getting anywhere.
    for (int merges = 0; tutorial->IsHintShown() && tutorial->HandEnd(); ++merges) {
        ASSERT_LT(merges, 6);
        ExpectHandSwipes(*tutorial, "MergeSecondHand");
        FollowTheHand(*tutorial);
    }
    // The loop also ends when the hint is still up but has no second item; this tells that apart
    // from a hint that has gone.
    ASSERT_FALSE(tutorial->IsHintShown()) << "nothing left to merge";
    ASSERT_EQ(TileOf(Scenes::FindObject("StoneMaul")), "Tile6");

    // Lost: the hero fights with the weapon and never strikes.
    Drive("drag StoneMaul Hero\nuntil text \"SECOND CHANCE\" 120\nwait 1");
    // The offer of a second chance comes before the loss is final: the hint is gone, yet nothing
    // is saved until the offer is refused and the level has failed.
    EXPECT_FALSE(tutorial->IsHintShown());
    EXPECT_FALSE(TutorialMergeSecond::IsTutorialFinished());
    Drive("tap ReviveCancelButton\nuntil text FAILED 120");
    EXPECT_TRUE(TutorialMergeSecond::IsTutorialFinished());
    Drive("until text CONTINUE 20\ntap ContinueButton\nuntil text FIGHT 20\ntap StartButton\nwait 4");
    EXPECT_FALSE(tutorial->IsHintShown()) << "once is enough";
}

TEST_F(MergeTutorialsTest, TheSecondLevelHintStaysAwayWhenSwitchedOffOrAlreadyPassed) {
    // Each case fails one condition only: the right level with the switch off, then the switch on
    // with the level one too far.
    const struct {
        int level;
        bool switchedOn;
    } cases[] = {{1, false}, {2, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("level index {}, switch {}", test.level, test.switchedOn));
        Boot([&] {
            Profile::CurrentLevelIndex.Set(test.level);
            GlobalSettings::IsMergeSecondTutorialEnabled.Set(test.switchedOn);
        });
        Drive("tap StartButton\nwait 6");
        EXPECT_FALSE(Find<TutorialMergeSecond>().IsHintShown());
        EXPECT_FALSE(TutorialMergeSecond::IsTutorialFinished()) << "a later run may still show it";
    }
}

TEST_F(MergeTutorialsTest, TheFourthLevelPointsFromTheFirstItemToOneOfAnotherKindUntilAMerge) {
    BootAtLevel(3);
    auto& tutorial = Find<TutorialMergeDifferent>();
    Drive("tap StartButton");
    ASSERT_TRUE(RunUntil([&] { return tutorial.IsHintShown() && tutorial.HandEnd(); }, 20));
    RunSeconds(1.5);
    // Two items are of the same kind when they point to the same item object, so the pointers are
    // compared.
    const auto kind = [](const GameObject* item) { return item->Get<ItemCraft>()->itemObject; };
    const ItemObject* first = kind(tutorial.HandStart());
    const ItemObject* other = kind(tutorial.HandEnd());
    EXPECT_NE(other, first);

    // A board swept clean takes both ends along: the hint starts again from the next placements, and
    // one of the same kind as the first does not end the swipe.
    MergeField& board = Find<MergeField>();
    board.Clear();
    RunSeconds(0.5);
    EXPECT_EQ(tutorial.HandStart(), nullptr);
    EXPECT_EQ(tutorial.HandEnd(), nullptr);
    // The first placed becomes the start. The second is of the same kind and must be passed over,
    // and the third, of another kind, becomes the end.
    for (const ItemObject* item : {other, other, first}) {
        board.PlaceRandom(item);
        // Placed one at a time with a pause, so that the hint meets them in this order; the tiles
        // are random and tell nothing about it.
        RunSeconds(0.3);
    }
    ASSERT_TRUE(tutorial.HandStart() && tutorial.HandEnd());
    EXPECT_EQ(kind(tutorial.HandStart()), other);
    EXPECT_EQ(kind(tutorial.HandEnd()), first);
    RunSeconds(1);

    ExpectHandSwipes(tutorial, "MergeDifferentHand");
    FollowTheHand(tutorial);
    // Unlike the second level's hint, this one is finished by the first merge, without waiting for
    // the level to end.
    EXPECT_FALSE(tutorial.IsHintShown());
    EXPECT_TRUE(TutorialMergeDifferent::IsTutorialFinished());
}

}  // namespace
