// The perks lesson, played by touching only what its hands point at.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/services/integration.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/screens/ui_service.h"
#include "game/ui/tutorials/tutorial_perks.h"
#include "game/ui/tutorials/tutorial_skills.h"
#include "game/ui/tutorials/unmask_request_handler.h"
#include "support/caption_room.h"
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

    // With no ads nor other lessons to come between the menu and this one; `board` is a saved perks
    // record, of one page by default, `unlocked` its open tiles and `pieces` the perks on it by tile.
    void BootAt(int level, std::vector<int> unlocked = {}, std::vector<std::pair<int, int>> pieces = {}) {
        Boot([=] {
            Profile::CurrentLevelIndex.Set(level);
            Profile::NoAdsEnabled.Set(true);
            Profile::SkillsTutorialFinished.Set(true);
            Profile::LootboxTutorialFinished.Set(true);
            Profile::Perks_Tutorial_Finished.Set(false);
            Prefs::DeleteKey("INVENTORY");
            std::string perks;
            for (const auto& [tile, id] : pieces)
                perks += fmt::format("{}{{\"archetypeID\":{},\"coordX\":{},\"coordY\":{}}}", perks.empty() ? "" : ",",
                                     id, tile % 4, tile / 4);
            Prefs::SetString("Perks_Field", fmt::format(R"({{"fields":[{{"unlockedTiles":[{}],"perks":[{}]}}]}})",
                                                        fmt::join(unlocked, ","), perks));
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

    // Watches the hand go from one to the other, then drags the same way.
    void FollowTheDrag(const std::string& from, const std::string& to) {
        const auto near = [](std::string_view what) {
            const std::optional<Vec2> hand =
                Sight::Locate("PerksDragHand") ? Sight::Locate("PerksDragHand") : Sight::Locate("PerksMergeHand");
            const std::optional<Vec2> there = Sight::Locate(what);
            return hand && there && glm::distance(*hand, *there) < 20;
        };
        ASSERT_TRUE(RunUntil([&] { return near(from); }, 5)) << "no hand starts from " << from;
        ASSERT_TRUE(RunUntil([&] { return near(to); }, 5)) << "the hand does not go to " << to;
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
    // The free bonus level on offer: its hand points at it until the lesson has the menu.
    Profile::IsBonusLevelAvailable.Set(true);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(0.5);
    ASSERT_TRUE(Sight::Locate("BonusHand"));
    DropAndReturn({"Zinger1", "Accuracy1", "Accuracy1"});
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
    EXPECT_TRUE(TutorialPerks::IsTutorialFinished()) << "saved as it starts";
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(Sight::Locate("BonusHand")) << "one hand at a time";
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
    EXPECT_TRUE(Sight::Locate("BonusHand"));
    // However often the lesson had the screen rebuilt, its page dots are one for each page.
    const PlayerPerksScreen& screen = Find<PlayerPerksScreen>();
    RunFrames(2);
    EXPECT_EQ(screen.paginationParent->object->Children().size(), Board().Fields().size());
    // The opened tiles are kept as opened, the merged perk where it was merged.
    Boot();
    Drive("tap PerksTab\nwait 0.5");
    EXPECT_EQ(Board().GetField(0).UnlockedTilesCount(), 2);
    EXPECT_EQ(On(first), ItemsDatabase::Get().Named("Accuracy2"));
}

// The lesson needs two cards of one perk and level that can still merge, room for the first on the
// first page, and the tab open; otherwise it waits, its flag unset.
TEST_F(PerksTutorialTest, ItStartsOnlyWithAPairThatCanMergeAndHasRoom) {
    std::vector<std::pair<int, int>> fullPage;
    std::vector<int> allTiles;
    for (int tile = 0; tile < 16; ++tile) {
        fullPage.emplace_back(tile, 1220);  // a Banker I on each tile
        allTiles.push_back(tile);
    }
    const struct {
        const char* name;
        std::vector<const char*> cards;
        bool fullBoard;
        bool tabLocked;
        bool starts;
    } cases[] = {
        {"a pair", {"Zinger1", "Accuracy2", "Accuracy2"}, false, false, true},
        {"two kinds", {"Zinger1", "Accuracy1"}, false, false, false},
        {"one perk at two levels", {"Accuracy1", "Accuracy2"}, false, false, false},
        {"a pair at the top level", {"Accuracy4", "Accuracy4"}, false, false, false},
        {"no room on the first page", {"Accuracy1", "Accuracy1"}, true, false, false},
        {"the tab still locked", {"Accuracy1", "Accuracy1"}, false, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.fullBoard) BootAt(19, allTiles, fullPage);
        else BootAt(19);
        if (test.tabLocked) Tutorial().perksMenuTab->unlockLevel = 30;
        for (const char* name : test.cards) Items().AddItem(ItemsDatabase::Get().Named(name), 1);
        Items().Save();
        GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
        RunSeconds(0.5);
        EXPECT_EQ(Tutorial().CurrentStep(), test.starts ? Step::Open : Step::Waiting);
        EXPECT_EQ(TutorialPerks::IsTutorialFinished(), test.starts);
        EXPECT_EQ(OverlayShown(), test.starts);
    }
}

// A tile opened earlier needs no key, but the others each need one; a card may go down on any open tile;
// and a game closed halfway keeps every opened tile open and holds nothing still.
TEST_F(PerksTutorialTest, KeysCoverEachTileOnceAndNothingItHoldsOutlivesTheGame) {
    BootAt(19, {0, 2, 3}, {{3, 1220}});
    DropAndReturn({"Accuracy1", "Accuracy1"});
    TapTheHand();
    ASSERT_EQ(Tutorial().FirstTiles(), std::vector<int>{0});
    ASSERT_EQ(Tutorial().SecondTiles(), std::vector<int>{1});
    EXPECT_EQ(Keys(), 1) << "tile 0 is open already; tile 1 needs its key";
    TapTheHand();
    RunSeconds(0.2);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::PlaceFirst);
    EXPECT_EQ(Keys(), 0);

    // The piece already there may move, which saves the board while tile 1 is kept for the second card.
    Drive("drag PerkPiece3 PerkTile2\nwait 0.4");
    ASSERT_NE(On(2), nullptr);
    Drive("drag PerkCard0 PerkTile3\nwait 0.4");
    ASSERT_EQ(Tutorial().CurrentStep(), Step::PlaceSecond) << "placed, if not where the hand showed";
    const auto& held = Find<PlayerPerksScreen>().lockedPerks;
    EXPECT_NE(std::ranges::find(held, Tutorial().FirstCard()), held.end());
    EXPECT_EQ(std::ranges::find(held, Tutorial().SecondCard()), held.end()) << "the second card is the one to move";

    Boot();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done) << "it started, so it never comes back";
    Drive("wait 0.5\ntap PerksTab\nwait 0.5");
    EXPECT_EQ(Board().GetField(0).UnlockedTilesCount(), 4);
    EXPECT_FALSE(Board().GetField(0).Map().Tiles()[1].isLocked);
    EXPECT_TRUE(Find<PlayerPerksScreen>().lockedPerks.empty());
    EXPECT_FALSE(OverlayShown());
    Drive("drag PerkCard0 PerkTile1\nwait 0.4");
    EXPECT_NE(On(1), nullptr) << "the last card goes where the player likes";
}

// When the second card has no room of its own it is dropped straight onto the first one's piece; a merge
// whose bigger piece finds no room ends the lesson as well, the merged card in the list.
TEST_F(PerksTutorialTest, WithNoRoomForTheSecondCardItMergesStraightFromTheList) {
    // Only tile 0 is free on the first page: every other tile holds a Banker I.
    std::vector<std::pair<int, int>> pieces;
    std::vector<int> open;
    for (int tile = 0; tile < 16; ++tile) {
        open.push_back(tile);
        if (tile > 0) pieces.emplace_back(tile, 1220);
    }
    BootAt(19, open, pieces);
    DropAndReturn({"Accuracy1", "Accuracy1"});
    TapTheHand();
    ASSERT_TRUE(Tutorial().MergesFromList());
    RunSeconds(0.2);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::PlaceFirst) << "no tile to open";
    FollowTheDrag("PerkCard0", TileNamed(0));
    ASSERT_EQ(Tutorial().CurrentStep(), Step::MergeFromList);
    FollowTheDrag("PerkCard0", PieceOn(0));
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Close);
    TapTheHand();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
    EXPECT_FALSE(OverlayShown());
}

// Cards for both lessons on one visit: the skills lesson has the menu, and this one waits for another
// visit, its flag unset.
TEST_F(PerksTutorialTest, ItWaitsForAMenuThatNoOtherLessonHolds) {
    BootAt(19);
    Profile::SkillsTutorialFinished.Set(false);
    Boot();
    DropAndReturn({"Accuracy1", "Accuracy1", "RageCards", "RageCards", "RageCards", "RageCards", "RageCards"});
    ASSERT_EQ(Find<TutorialSkills>().CurrentStep(), TutorialSkills::Step::Open);
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Waiting);
    EXPECT_FALSE(TutorialPerks::IsTutorialFinished());
}

// The rating popup coming over the menu on the same visit gets the finger first; then the lesson is back.
TEST_F(PerksTutorialTest, APopupOverTheMenuGetsTheFingerFirst) {
    BootAt(19);
    DropAndReturn({"Accuracy1", "Accuracy1"});
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
    Find<UiService>().rateUsScreen->Show();
    RunSeconds(0.5);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Sight::Locate("PerksHand"));
    Drive("tap DeclineButton\nwait 0.5");
    EXPECT_TRUE(OverlayShown());
    TapTheHand();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Unlock);
}

// The caption on the menu, on tall, common and short windows, with the banner and without: on the screen,
// clear of the money, the level's panel and every button but the tab it points at.
class PerksCaptionRoomTest : public PerksTutorialTest, public testing::WithParamInterface<IVec2> {
protected:
    PerksCaptionRoomTest() { options.engine.windowSize = GetParam(); }
};

TEST_P(PerksCaptionRoomTest, OnTheMenuTheCaptionCoversNothingItNeeds) {
    for (const bool banner : {false, true}) {
        BootAt(19);
        Profile::NoAdsEnabled.Set(!banner);
        Profile::IsBonusLevelAvailable.Set(true);
        Boot();
        DropAndReturn({"Accuracy1", "Accuracy1"});
        ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
        ASSERT_EQ(Integration::IsBannerShown(), banner);
        const Rect caption = Tutorial().captionBand->WorldRect();
        ExpectCaptionCoversNothingOnTheMenu(caption, GetParam(), banner, "PerksTab");
        // On the perks screen, which shows no money, it goes back along the top. (With ads on, a
        // full-screen one may come first.)
        if (banner) continue;
        TapTheHand();
        const std::string where = fmt::format("{}x{}", GetParam().x, GetParam().y);
        ASSERT_EQ(Tutorial().CurrentStep(), Step::Unlock) << where;
        EXPECT_GT(Tutorial().captionBand->WorldRect().min.y, caption.max.y) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PerksCaptionRoomTest,
                         testing::Values(IVec2{540, 1260}, IVec2{540, 960}, IVec2{720, 960}),
                         [](const auto& info) { return fmt::format("w{}x{}", info.param.x, info.param.y); });

class BotPerksTutorialTest : public PerksTutorialTest {
protected:
    BotPerksTutorialTest() { options.engine.development = true; }
};

// The bot is handed the keys and no lesson, and then lays its cards out by itself.
TEST_F(BotPerksTutorialTest, TheBotIsOnlyHandedTheKeys) {
    BootAt(19);
    Drive("option UseBot true\noption BotReactionTime 2");
    DropAndReturn({"Accuracy1", "Accuracy1"});
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
    EXPECT_TRUE(TutorialPerks::IsTutorialFinished());
    EXPECT_EQ(Keys(), 4);
    EXPECT_FALSE(OverlayShown());

    ASSERT_TRUE(RunUntil([] { return Board().GetField(0).Pieces().size() == 2; }, 60));
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(Board().GetField(0).UnlockedTilesCount(), 4);
    EXPECT_TRUE(Board().List().empty());
}

}  // namespace

namespace {

// Switched on halfway, the bot finds nothing held still, and leaves the board for the next level.
TEST_F(BotPerksTutorialTest, ABotSwitchedOnHalfwayTakesOverFromTheLesson) {
    BootAt(19);
    Drive("option UseBot false");
    DropAndReturn({"Accuracy1", "Accuracy1"});
    TapTheHand();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Unlock);
    Drive("option UseBot true\nwait 0.2");
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(Find<PlayerPerksScreen>().lockedPerks.empty());
    const int level = Profile::CurrentLevelIndex;
    ASSERT_TRUE(RunUntil([&] { return Profile::CurrentLevelIndex > level; }, 600));
}

}  // namespace
