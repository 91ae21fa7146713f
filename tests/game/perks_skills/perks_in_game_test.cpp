#include <algorithm>

#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/ui_drag_event.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/data/level_stages.h"
#include "game/perks_skills/perks/behaviours/event_perks.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/perks/ui/perk_views.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_service.h"
#include "support/game_test.h"

namespace {

class PerksInGameTest : public GameTest {
protected:
    PlayerPerksService& Service() { return Find<PlayerPerksService>(); }
    PlayerPerksDataSystem& Board() { return *Service().playerPerksDataSystem; }
    float Accuracy() { return Service().player->AccuracyChance.Value(); }
    // Where the perks tab has opened, with its lesson already taken.
    void BootTaught() {
        Boot([] {
            Profile::CurrentLevelIndex.Set(19);
            Profile::Perks_Tutorial_Finished.Set(true);
        });
    }
};

TEST_F(PerksInGameTest, TheHeroCarriesWhatLiesOnTheBoardFromTheFirstFrameOfEachRun) {
    BootTaught();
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

TEST_F(PerksInGameTest, TheTabOpensOnTheWayBackFromTheLevelThatPaysTheFirstPerks) {
    const auto perksTab = [&]() -> BottomMenuTab& {
        for (const Ref<BottomMenuTab>& tab : Find<UiService>().bottomMenuScreen->tabs)
            if (tab->buttonName == "PERKS") return *tab;
        throw std::runtime_error("no perks tab");
    };
    BootAtLevel(18);
    EXPECT_TRUE(perksTab().IsLocked()) << "open before any perk can be won";
    BootAtLevel(19);
    EXPECT_FALSE(perksTab().IsLocked());
}

}  // namespace

namespace {

// The greedy dwarf drops its items on a full board as well: what finds no tile is lost with the board's
// shake, and the level goes on without an error.
TEST_F(PerksInGameTest, TheGreedyDwarfLosesWhatAFullBoardCannotTake) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(19);
        Profile::Perks_Tutorial_Finished.Set(true);
        Prefs::SetString("Perks_Field", R"({"fields":[{"unlockedTiles":[0],"perks":[
            {"archetypeID":1490,"coordX":0,"coordY":0}]},{"unlockedTiles":[],"perks":[]}]})");
    });
    const auto dwarves = Service().player->object->GetAllInChildren<PerkGreedyDwarfBehaviour>(Search::IncludeInactive);
    ASSERT_EQ(dwarves.size(), 1u);
    dwarves[0]->spawnChance = 2;  // at every level's start
    MergeField& board = Find<MergeField>();
    const ItemObject* stone = ItemCatalog::Get().Named("Stone");
    while (board.HasFreeTiles()) board.PlaceRandom(stone);
    const int items = board.ItemsCount();

    // As a level's start is announced, with the start items already on the board.
    GameLevel::Publish(GameMessages::StageProcessingStarted{.Stage = std::make_shared<LevelStageStart>()});
    RunFrames(2);
    EXPECT_EQ(board.ItemsCount(), items);
    EXPECT_EQ(TakeErrors(), 0);
}

class PerksScreenTest : public PerksInGameTest {
protected:
    void SetUp() override {
        BootTaught();
        Inventory& inventory = Board().PlayerInventory();
        for (const char* name : {"Zinger1", "Zinger1", "Trickster2", "Trickster2", "Accuracy1"})
            inventory.AddItem(ItemsDatabase::Get().Named(name), 1);
        inventory.AddItem(ItemsDatabase::Get().Named("Keys"), 20);
        inventory.Save();
        Drive("wait 1\ntap PerksTab\nwait 0.5");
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

    // In the list, a card lifted and dropped on its twin merges there.
    Drive("press PerkCard0\nwait 0.8\nmove PerkTile12\nwait 0.1\nmove PerkCard1\nwait 0.1\nrelease\nwait 0.3");
    EXPECT_EQ(Cards("Trickster3"), 1);
    EXPECT_EQ(Board().List().size(), 2u);

    // A piece moved along a row by its main cell, then taken back to the list.
    Drive("drag PerkTile0 PerkTile1\nwait 0.3");
    EXPECT_EQ(PieceAt(5), ItemsDatabase::Get().Named("Zinger2"));
    EXPECT_EQ(PieceAt(0), nullptr);
    Drive("drag PerkPiece1 PerkCard0\nwait 0.3");
    EXPECT_EQ(PieceAt(1), nullptr);
    EXPECT_EQ(Cards("Zinger2"), 1);
    ASSERT_EQ(Board().List().size(), 3u);
    EXPECT_EQ(Board().List()[1]->archetype, ItemsDatabase::Get().Named("Zinger2")) << "let go on a card's middle";

    // Its dot turns to the preview, whose locks can't be opened yet; a swipe turns back.
    Drive("tap PerksPageDot1\nwait 0.4");
    EXPECT_EQ(Board().CurrentFieldIndex(), 1);
    EXPECT_EQ(Drive("look").find("PerkLock0"), std::string::npos);
    Drive("press PerkTile4\nmove PerkTile7\nrelease\nwait 0.4");
    EXPECT_EQ(Board().CurrentFieldIndex(), 0);
    // A dot a page, however often the page was drawn again.
    EXPECT_EQ(Scenes::FindObject("PerksPageDots")->Children().size(), Board().Fields().size());

    Drive("drag PerkCard0 PerkTile1\nwait 0.3");
    const std::string record = Prefs::GetString("Perks_Field");
    Boot();
    EXPECT_EQ(Prefs::GetString("Perks_Field"), record);
    Drive("tap PerksTab\nwait 0.5");
    EXPECT_EQ(PieceAt(1), ItemsDatabase::Get().Named("Trickster3"));
    EXPECT_EQ(Board().List().size(), 2u);
}

// A key flies from the counter to its lock, and the lock is heard turning only as the key gets there.
TEST_F(PerksScreenTest, AKeyIsHeardInItsLockAsItLands) {
    const std::vector<const AudioClip*>& clips = Sounds::Get("key")->clips;
    const auto heard = [&] {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(Search::IncludeInactive), [&](const AudioSource* s) {
            return s->IsPlaying() && std::ranges::count(clips, s->clip) > 0;
        });
    };
    Drive("tap PerkLock0");
    EXPECT_FALSE(heard());
    EXPECT_TRUE(RunUntil(heard, 1));
}

// A piece is over the page by its own centre: held by its top edge and let go with the finger just above
// the page, it stays on the page rather than going back to the list.
TEST_F(PerksScreenTest, APieceHeldByItsEdgeStaysOnThePageWhileItsCentreIsOverIt) {
    Drive("tap PerkLock0\ntap PerkLock1\ntap PerkLock4\ntap PerkLock5\nwait 1\ndrag PerkCard0 PerkTile0\nwait 0.3");
    ASSERT_EQ(Page().Pieces().size(), 1u);
    const size_t cards = Board().List().size();
    const Rect page = Find<PlayerPerksScreen>().field->WorldRect();
    const Rect piece = UiRect::Of(*Ref(Scenes::FindObject("PerkPiece0"))).WorldRect();
    const float reach = 0.4f * piece.Size().y;  // from the finger down to the piece's centre
    ASSERT_GT(reach, 6);
    const auto at = [](Vec2 screen) {
        const Vec2 window = Screen::ToWindow(screen);
        return fmt::format("{},{}", static_cast<int>(window.x), static_cast<int>(window.y));
    };
    const Vec2 grip = piece.Center() + Vec2(0, reach);
    const Vec2 letGo(grip.x, page.max.y + 3);
    Drive(fmt::format("press {}\nwait 0.8\nmove {}\nwait 0.1\nmove {}\nwait 0.1\nrelease\nwait 0.3", at(grip),
                      at(grip + Vec2(0, 20)), at(letGo)));
    EXPECT_EQ(Page().Pieces().size(), 1u) << "still on the page";
    EXPECT_EQ(Board().List().size(), cards);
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
    Drive("press PerkCard0\nwait 0.8\nmove PerksPageDot0\nwait 0.1");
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
    Drive("press PerkPiece0\nwait 0.8\nmove PerkTile4\nwait 0.1");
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
    Drive("press PerkCard0\nmove PerkCard1\nrelease");  // a swipe, not a hold: the list scrolls, no drop at all
    EXPECT_EQ(failed, 1);
}

// Let go over the list, a card takes its place beside the card nearest the finger: before it on that
// card's near side, after it on its far side; twins side by side merge only while the lesson allows it.
TEST_F(PerksScreenTest, ACardLetGoOverTheListTakesItsPlaceBesideTheNearestCard) {
    const std::vector<PerksField::Item> start = Board().List();
    ASSERT_EQ(start.size(), 5u);
    const auto& [a, b, c, d, e] = std::tie(start[0], start[1], start[2], start[3], start[4]);
    ASSERT_EQ(a->archetype, b->archetype);
    // Held by then, since the row closes up under a lifted card: the finger aims at where the card is now.
    const auto letGoBeside = [&](int card, float side) {
        const Rect beside = UiRect::Of(*Ref(Scenes::FindObject(fmt::format("PerkCard{}", card)))).WorldRect();
        const Vec2 window = Screen::ToWindow(beside.Center() + Vec2(side, 0));
        Drive(fmt::format("move {},{}\nwait 0.1\nrelease\nwait 0.3", static_cast<int>(window.x),
                          static_cast<int>(window.y)));
    };
    struct Move {
        int card, beside;  // places in the list before the move
        float side;        // where the finger lets go, from the middle of the card beside
        bool lockMerging;
        std::vector<PerksField::Item> order;
    };
    const Move moves[] = {
        {0, 2, -20, false, {b, a, c, d, e}},
        {0, 2, 20, false, {a, c, b, d, e}},
        {0, 2, 20, true, {c, b, a, d, e}},  // two of one perk and level, kept apart by the lesson
    };
    for (const Move& move : moves) {
        Page().LockListMerging = move.lockMerging;
        Drive(fmt::format("press PerkCard{}\nwait 0.8\nmove PerkTile12\nwait 0.1", move.card));
        letGoBeside(move.beside, move.side);
        EXPECT_EQ(Board().List(), move.order)
            << "card " << move.card << " let go beside " << move.beside << " at " << move.side;
    }

    // A piece taken back from the page lands the same way.
    Page().LockListMerging = false;
    Drive("tap PerkLock0\ntap PerkLock1\ntap PerkLock4\ntap PerkLock5\nwait 1\ndrag PerkCard2 PerkTile0\nwait 0.3");
    ASSERT_EQ(Board().List(), (std::vector{c, b, d, e}));
    Drive("press PerkPiece0\nwait 0.8\nmove PerkTile12\nwait 0.1");
    letGoBeside(2, 20);
    EXPECT_EQ(Board().List(), (std::vector{c, b, d, a, e}));
}

TEST_F(PerksScreenTest, OnlyAHoldPicksUpAndWhileSomethingIsHeldNoPageTurns) {
    PlayerPerksScreen& screen = Find<PlayerPerksScreen>();
    const auto ring = [] { return LongPressIndicator::Instance->indicator.Get(); };
    const auto pagesAt = [&] { return screen.scroll->content->AnchoredPosition().x; };
    // Well left of the page, on its row: a swipe there turns it on.
    const auto leftOf = [](const char* target) {
        const Vec2 window = Screen::ToWindow(*Sight::Locate(target));
        return fmt::format("{},{}", window.x - static_cast<float>(Screen::WindowSize().x) * 0.45f, window.y);
    };

    Drive("press PerkCard0\nwait 0.4");
    EXPECT_TRUE(ring()->IsEnabled()) << "no ring fills under a held card";
    EXPECT_GT(ring()->fillAmount, 0.2f);
    EXPECT_LT(ring()->fillAmount, 0.9f);
    EXPECT_EQ(Scenes::FindObject("HeldPiece"), nullptr) << "picked up before the hold was over";
    Drive("release\nwait 0.1");
    EXPECT_FALSE(ring()->IsEnabled());

    // What the lesson holds still takes no hold at all.
    screen.lockedPerks = {Board().List().front()};
    Drive("press PerkCard0\nwait 0.4");
    EXPECT_FALSE(ring()->IsEnabled());
    Drive("wait 0.4");
    EXPECT_EQ(Scenes::FindObject("HeldPiece"), nullptr);
    Drive("release");
    screen.lockedPerks.clear();

    Drive("tap PerkLock0\ntap PerkLock1\nwait 0.5\ndrag PerkCard0 PerkTile1\nwait 0.3");
    ASSERT_EQ(PieceAt(1), ItemsDatabase::Get().Named("Zinger1"));
    // Held and carried sideways, the piece moves and the pages stay, though the finger strayed a little
    // during the hold.
    const Vec2 piece = Screen::ToWindow(*Sight::Locate("PerkPiece1"));
    Drive(fmt::format("press PerkPiece1\nmove {},{}\nwait 0.8\nmove {}",
                      piece.x - static_cast<float>(Screen::WindowSize().x) / 40, piece.y, leftOf("PerkTile0")));
    EXPECT_EQ(pagesAt(), 0) << "the pages slid under a held piece";
    Drive("move PerkTile0\nrelease\nwait 0.4");
    EXPECT_EQ(Board().CurrentFieldIndex(), 0);
    EXPECT_EQ(PieceAt(0), ItemsDatabase::Get().Named("Zinger1"));

    // Swiped over without a hold, it stays where it is and the page turns.
    Drive(fmt::format("press PerkPiece0\nmove {}", leftOf("PerkTile0")));
    EXPECT_LT(pagesAt(), 0) << "the pages did not follow the finger";
    Drive("release\nwait 0.4");
    EXPECT_EQ(Board().CurrentFieldIndex(), 1);
    EXPECT_EQ(screen.scroll->CurrentPage(), 1);
    EXPECT_EQ(Board().GetField(0).Map().Tiles()[0].item->archetype, ItemsDatabase::Get().Named("Zinger1"));
}

TEST_F(PerksScreenTest, AFilledPageBringsANewOneToThePagerAndOnlyThePageInViewTakesKeys) {
    PlayerPerksScreen& screen = Find<PlayerPerksScreen>();
    for (int i = 0; i < 16; ++i) Drive(fmt::format("tap PerkLock{}", i));
    Drive("wait 0.5");
    ASSERT_EQ(Board().GetField(0).UnlockedTilesCount(), 16);
    EXPECT_EQ(screen.scroll->PageCount(), 3);
    EXPECT_EQ(screen.scroll->CurrentPage(), 0) << "the pager left the page in view";
    EXPECT_EQ(Scenes::FindObject("PerksPageDots")->Children().size(), 3u);

    Drive("tap PerksPageDot1\nwait 0.4\ntap PerkLock5\nwait 0.5");
    EXPECT_EQ(Board().GetField(1).UnlockedTilesCount(), 1);
    EXPECT_FALSE(Board().GetField(1).Map().Tiles()[5].isLocked);
    // The pages that are not in view ignore their locks.
    screen.Pages()[0]->unlockButtons[0]->Click();
    screen.Pages()[2]->unlockButtons[0]->Click();
    EXPECT_EQ(Board().GetField(1).UnlockedTilesCount(), 1);
    EXPECT_EQ(Board().GetField(2).UnlockedTilesCount(), 0);
    EXPECT_EQ(Board().PlayerInventory().GetItemsCount(ItemsDatabase::Get().Named("Keys")), 3);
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
