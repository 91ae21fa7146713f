// The perks lesson, played by touching only what its hands point at.
#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/tutorials/tutorial_perks.h"
#include "game/ui/tutorials/tutorial_skills.h"
#include "game/ui/tutorials/unmask_request_handler.h"
#include "support/game_test.h"

namespace {

using Step = TutorialPerks::Step;

class PerksTutorialTest : public GameTest {
protected:
    static TutorialPerks& Tutorial() { return Find<TutorialPerks>(); }
    static PlayerPerksDataSystem& Board() { return *Find<PlayerPerksScreen>().playerPerksDataSystem; }
    static Inventory& Items() { return Board().PlayerInventory(); }
    static bool OverlayShown() { return Find<UnmaskRequestHandler>().root->IsActive(); }
    static int Keys() { return Items().GetItemsCount(ItemsDatabase::Get().Named("Keys")); }

    // With no ads nor other lessons to come between the menu and this one.
    void BootAt(int level) {
        Boot([=] {
            Profile::CurrentLevelIndex.Set(level);
            Profile::NoAdsEnabled.Set(true);
            Profile::SkillsTutorialFinished.Set(true);
            Profile::LootboxTutorialFinished.Set(true);
        });
    }

    // Cards drop, as a won level drops them, and the player goes back to the menu.
    void DropAndReturn(std::initializer_list<const char*> cards) {
        for (const char* name : cards) Items().AddItem(ItemsDatabase::Get().Named(name), 1);
        Items().Save();
        GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
        RunSeconds(0.5);
    }

    void TapTheHand() {
        ASSERT_TRUE(Sight::Locate("PerksHand")) << "the hand is hidden";
        Drive("tap PerksHand\nwait 0.4");
    }

    // Lets the drag hand show its way once, then drags the same way.
    void FollowTheDrag(const std::string& from, const std::string& to) {
        RunSeconds(1);
        ASSERT_TRUE(Sight::Locate("PerksDragHand") || Sight::Locate("PerksMergeHand")) << "no hand shows the drag";
        Drive(fmt::format("drag {} {}\nwait 0.4", from, to));
    }

    static std::string PieceOn(int tile) { return fmt::format("PerkPiece{}", tile); }
    static std::string TileNamed(int tile) { return fmt::format("PerkTile{}", tile); }
    static const InventoryItemArchetype* On(int tile) {
        const auto& item = Board().GetField(0).Map().Tiles().at(static_cast<size_t>(tile)).item;
        return item ? item->archetype : nullptr;
    }
};

TEST_F(PerksTutorialTest, TwoEqualCardsArePlacedAndMergedByFollowingTheHands) {
    BootAt(19);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Waiting);
    DropAndReturn({"Zinger1", "Accuracy1", "Accuracy1"});
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
    EXPECT_TRUE(TutorialPerks::IsTutorialFinished()) << "saved as it starts";
    EXPECT_TRUE(OverlayShown());
    // A tap beside the hole is swallowed.
    Drive("tap StartButton\nwait 0.5");
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Open);

    TapTheHand();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Unlock);
    EXPECT_EQ(Keys(), 2) << "a key for each tile the two cards need";
    ASSERT_EQ(Board().List().front(), Tutorial().FirstCard()) << "the pair leads the list";
    while (Tutorial().CurrentStep() == Step::Unlock && Keys() > 0) TapTheHand();
    RunSeconds(0.2);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::PlaceFirst);
    EXPECT_FALSE(OverlayShown()) << "the board is free to use";
    EXPECT_FALSE(Board().GetField(0).Map().Tiles()[1].isLocked);

    // Only the card the hand shows can be picked up, and it can't take the tile kept for its twin.
    Drive("drag PerkCard2 PerkTile0\nwait 0.4");
    EXPECT_EQ(On(0), nullptr);
    const int first = Tutorial().FirstTiles().front();
    const int second = Tutorial().SecondTiles().front();
    FollowTheDrag("PerkCard0", TileNamed(first));
    ASSERT_EQ(Tutorial().CurrentStep(), Step::PlaceSecond);
    EXPECT_EQ(On(first), ItemsDatabase::Get().Named("Accuracy1"));
    FollowTheDrag("PerkCard0", TileNamed(second));
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Merge);
    FollowTheDrag(PieceOn(second), PieceOn(first));
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Close);
    EXPECT_EQ(On(first), ItemsDatabase::Get().Named("Accuracy2"));

    TapTheHand();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Sight::Locate("PerksHand"));
    EXPECT_TRUE(Find<PlayerPerksScreen>().lockedPerks.empty());
    EXPECT_TRUE(Sight::Locate("StartButton")) << "the menu is the player's again";
    // The opened tiles are kept as opened, the merged perk where it was merged.
    Boot();
    Drive("tap PerksTab\nwait 0.5");
    EXPECT_EQ(Board().GetField(0).UnlockedTilesCount(), 2);
    EXPECT_EQ(On(first), ItemsDatabase::Get().Named("Accuracy2"));
}

}  // namespace
