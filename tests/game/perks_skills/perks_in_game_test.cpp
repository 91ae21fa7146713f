#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/fights/character/player_controller.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/perks/ui/perk_views.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "support/game_test.h"

namespace {

class PerksInGameTest : public GameTest {
protected:
    PlayerPerksService& Service() { return Find<PlayerPerksService>(); }
    PlayerPerksDataSystem& Board() { return *Service().playerPerksDataSystem; }
    float Accuracy() { return Service().player->AccuracyChance.Value(); }
};

TEST_F(PerksInGameTest, TheHeroCarriesWhatLiesOnTheBoardFromTheFirstFrameOfEachRun) {
    BootAtLevel(3);
    ASSERT_TRUE(Service().player);
    const float base = Accuracy();
    Inventory& inventory = Board().PlayerInventory();
    inventory.AddItem(ItemsDatabase::Get().Named("Accuracy3"), 1);
    inventory.AddItem(ItemsDatabase::Get().Named("Keys"), 4);
    Board().Reload();
    PerksField& page = Board().CurrentField();
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) ASSERT_TRUE(page.UnlockTile(page.Map().GetTile(x, y)));

    page.DropCard(Board().List().front(), page.Map().GetTile(0, 1));
    EXPECT_FLOAT_EQ(Accuracy(), base + 0.16f);
    ASSERT_EQ(Service().InstalledPerks().size(), 1u);

    Boot();
    EXPECT_FLOAT_EQ(Accuracy(), base + 0.16f) << "the perk was not put back on after a restart";
    PerksField& again = Board().CurrentField();
    ASSERT_EQ(again.Pieces().size(), 1u);
    again.TakeBack(again.Pieces().front(), nullptr);
    RunFrames();
    EXPECT_FLOAT_EQ(Accuracy(), base);
    EXPECT_TRUE(Service().InstalledPerks().empty());
    EXPECT_EQ(Board().PlayerInventory().GetItemsCount(ItemsDatabase::Get().Named("Accuracy3")), 1);
}

}  // namespace

namespace {

class PerksScreenTest : public PerksInGameTest {
protected:
    void SetUp() override {
        BootAtLevel(3);
        Inventory& inventory = Board().PlayerInventory();
        for (const char* name : {"Zinger1", "Zinger1", "Trickster2", "Trickster2", "Accuracy1"})
            inventory.AddItem(ItemsDatabase::Get().Named(name), 1);
        inventory.AddItem(ItemsDatabase::Get().Named("Keys"), 20);
        inventory.Save();
        Drive("tap PerksTab\nwait 0.5");
    }
    PerksField& Page() { return Board().CurrentField(); }
    Object listener;
    const InventoryItemArchetype* PieceAt(int tile) {
        const auto& item = Page().Map().Tiles().at(static_cast<size_t>(tile)).item;
        return item ? item->archetype : nullptr;
    }
    int Cards(const char* name) {
        return static_cast<int>(
            std::ranges::count(Board().List(), ItemsDatabase::Get().Named(name), &InventoryItem::archetype));
    }
};

TEST_F(PerksScreenTest, ByFingerKeysOpenTilesAndCardsGoOnMoveMergeAndComeBack) {
    ASSERT_EQ(Board().List().size(), 5u);
    Drive("tap PerkLock0\ntap PerkLock1\ntap PerkLock4\ntap PerkLock5\ntap PerkLock2\nwait 1");
    EXPECT_EQ(Page().UnlockedTilesCount(), 5);
    EXPECT_EQ(Board().PlayerInventory().GetItemsCount(ItemsDatabase::Get().Named("Keys")), 15);
    EXPECT_NE(Drive("look").find("PerkLock0"), 0u);

    // The list shows the last perk first: Zinger, Zinger, Trickster, Trickster, Accuracy.
    Drive("drag PerkCard0 PerkTile4\nwait 0.3");
    EXPECT_EQ(PieceAt(4), ItemsDatabase::Get().Named("Zinger1"));
    Drive("drag PerkCard0 PerkTile4\nwait 0.3");
    EXPECT_EQ(PieceAt(4), ItemsDatabase::Get().Named("Zinger2")) << "the twins did not merge on the page";
    // Level two reaches a row down, which is locked under tile 4: it takes the first place that fits.
    EXPECT_EQ(PieceAt(0), ItemsDatabase::Get().Named("Zinger2"));

    // In the list, a card lifted and dropped on its twin merges there; sideways, the list scrolls.
    Drive("press PerkCard0\nwait 0.1\nmove PerkTile12\nwait 0.1\nmove PerkCard1\nwait 0.1\nrelease\nwait 0.3");
    EXPECT_EQ(Cards("Trickster3"), 1);
    EXPECT_EQ(Board().List().size(), 2u);

    // A piece moved along a row, then taken back to the list.
    Drive("drag PerkPiece0 PerkTile1\nwait 0.3");
    EXPECT_EQ(PieceAt(5), ItemsDatabase::Get().Named("Zinger2"));
    EXPECT_EQ(PieceAt(0), nullptr);
    Drive("drag PerkPiece1 PerkCard0\nwait 0.3");
    EXPECT_EQ(PieceAt(1), nullptr);
    EXPECT_EQ(Cards("Zinger2"), 1);

    // Turning the page shows the preview, whose locks can't be opened yet.
    Drive("tap PerksNextPage\nwait 0.3");
    EXPECT_EQ(Board().CurrentFieldIndex(), 1);
    EXPECT_EQ(Drive("look").find("PerkLock0"), std::string::npos);
    Drive("tap PerksPreviousPage\nwait 0.3");
    EXPECT_EQ(Board().CurrentFieldIndex(), 0);
    // A dot a page, however often the page was drawn again.
    EXPECT_EQ(Scenes::FindObject("Dots")->Children().size(), Board().Fields().size());

    Drive("drag PerkCard1 PerkTile1\nwait 0.3");
    const std::string record = Prefs::GetString("Perks_Field");
    Boot();
    EXPECT_EQ(Prefs::GetString("Perks_Field"), record);
    Drive("tap PerksTab\nwait 0.5");
    EXPECT_EQ(PieceAt(1), ItemsDatabase::Get().Named("Trickster3"));
    EXPECT_EQ(Board().List().size(), 2u);
}

TEST_F(PerksScreenTest, AHeldCardTurnsIntoItsPieceAsItCrossesFromTheListToThePage) {
    // A table of the blend: the page's foot at 600, the list's top at 200.
    const Rect page{{0, 600}, {100, 1400}}, list{{0, 0}, {100, 200}};
    for (const auto& [y, fraction] : {std::pair{700.0f, 1.0f}, {600, 1}, {400, 0.5f}, {300, 0.25f}, {200, 0}, {50, 0}})
        EXPECT_FLOAT_EQ(PlayerPerksScreen::MorphFraction(y, page, list), fraction) << y;

    const auto alpha = [](const char* name) {
        GameObject* look = Scenes::FindObject(name);
        return look ? AlphaGroup::Of(*look).alpha : -1.0f;
    };
    Drive("press PerkCard0\nwait 0.1\nmove PerksPreviousPage\nwait 0.1");
    ASSERT_NE(Scenes::FindObject("HeldPiece"), nullptr) << "the card brought no piece";
    const float between = alpha("HeldPiece");
    EXPECT_GT(between, 0);
    EXPECT_LT(between, 1);
    EXPECT_FLOAT_EQ(alpha("PerkCard0"), 1 - between);
    Drive("move PerkTile8\nwait 0.1");
    EXPECT_FLOAT_EQ(alpha("HeldPiece"), 1);
    EXPECT_FLOAT_EQ(alpha("PerkCard0"), 0);
    Drive("move PerkCard2\nwait 0.1");
    EXPECT_FLOAT_EQ(alpha("HeldPiece"), 0);
    Drive("release\nwait 0.1");
    EXPECT_EQ(Scenes::FindObject("HeldPiece"), nullptr) << "the drag piece stayed";
    EXPECT_FLOAT_EQ(alpha("PerkCard0"), 1);
    EXPECT_EQ(Board().List().size(), 5u);

    // A piece taken off the page brings its card, which shows as it nears the list.
    Drive("tap PerkLock0\nwait 0.5\ndrag PerkCard0 PerkTile0\nwait 0.3");
    ASSERT_EQ(Page().Pieces().size(), 1u);
    Drive("press PerkPiece0\nwait 0.1\nmove PerkTile4\nwait 0.1");
    ASSERT_NE(Scenes::FindObject("HeldCard"), nullptr);
    EXPECT_FLOAT_EQ(alpha("HeldCard"), 0);
    Drive("move PerkCard1\nwait 0.1");
    EXPECT_FLOAT_EQ(alpha("HeldCard"), 1);
    EXPECT_FLOAT_EQ(alpha("PerkPiece0"), 0);
    Drive("release\nwait 0.1");
    EXPECT_EQ(Scenes::FindObject("HeldCard"), nullptr);
    EXPECT_TRUE(Page().Pieces().empty());
}

TEST_F(PerksScreenTest, ACardThePageCannotTakeSlidesBackToItsPlace) {
    int failed = 0;
    Find<PlayerPerksScreen>().OnPlaceFailed.Add(&listener, [&] { ++failed; });
    // Every tile is still locked.
    Drive("drag PerkCard0 PerkTile5");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Board().List().size(), 5u);
    const auto gap = [] {
        GameObject* card = Scenes::FindObject("PerkCard0");
        return glm::distance(card->Position(), card->Children().front()->Position());
    };
    EXPECT_GT(gap(), 100) << "the card jumped home";
    Drive("wait 0.3");
    EXPECT_LT(gap(), 1) << "the card never got home";
    Drive("drag PerkCard0 PerkCard1");  // sideways, the list scrolls: no drop at all
    EXPECT_EQ(failed, 1);
}

TEST_F(PerksScreenTest, ClosingTheScreenPutsMultiTouchBackAsItWas) {
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    Drive("tap PerksTab\nwait 0.3");
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    Input::SetMultiTouchEnabled(false);
    Drive("tap PerksTab\nwait 0.3\ntap PerksTab\nwait 0.3");
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
}

}  // namespace
