/*
 * Checks the perk board from the bottom up: placing on a bare grid of tiles, the outline drawn for
 * a shape, the merge table, then whole pages fed by keys, drops, take-backs and saved records. The
 * page tests share the fixture's inventory and board, and a card may be in only one of the two at
 * a time. A restart replaces both, so cards, pages and tiles fetched before it are stale and get
 * looked up again.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/platform/prefs.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "perks_fixture.h"

namespace {

using Message = PlacingResultMessage;

class PerksBoardTest : public PerksFixture {
protected:
    std::shared_ptr<InventoryItem> Item(const std::string& stem, int level) {
        return std::make_shared<InventoryItem>(Perk(stem, level), 1);
    }
    static std::vector<IVec2> Cells(const InventoryItem& item) { return PerkItemBehaviour::Of(item).shape.map.map; }
    PerksField& Page(int index = 0) { return board->GetField(index); }
    void Drop(const std::shared_ptr<InventoryItem>& card, int x, int y) { Page().DropCard(card, TileAt(0, x, y)); }
    // The nth card of that perk in the list, as the last load made it.
    std::shared_ptr<InventoryItem> Listed(const std::string& stem, int level, int nth = 0) {
        // The count goes down only on a matching card, since && skips nth-- for the others: nth =
        // 1 passes over the first match and returns the second. With fewer matches the result is
        // null.
        for (const auto& card : board->List())
            if (card->archetype == Perk(stem, level) && nth-- == 0) return card;
        return nullptr;
    }
    std::string SavedRecord() { return Prefs::GetString("Perks_Field"); }
};

TEST_F(PerksBoardTest, PlacingFollowsLocksOwnersAndTheEdgeAndAFailureChangesNothing) {
    TilesMap map(4, 4);
    for (Tile& tile : map.Tiles()) tile.isLocked = false;
    const auto bar = Item("Bar", 3), twin = Item("Bar", 3), dot = Item("Dot", 1);
    const std::vector<IVec2> barCells = Cells(*bar);

    ASSERT_EQ(map.TryPlace(bar, barCells, map.GetTile(0, 1)).message, Message::Success);
    EXPECT_EQ(map.GetTile(2, 1)->item, bar);
    EXPECT_EQ(map.GetMainTile(bar.get()), map.GetTile(0, 1));

    struct Case {
        const char* what;
        std::shared_ptr<InventoryItem> item;
        IVec2 target;
        Message message;
        std::optional<IVec2> tile;  // the tile the result names; none for no tile
    };
    map.GetTile(3, 3)->isLocked = true;
    map.GetTile(0, 3)->IsLockedTutorial = true;
    // The results show which check comes first. The twin at (2, 1) would reach x = 4, off the map,
    // yet it asks for a merge because the target holds its match. At (2, 2) the third cell is (4,
    // 2), so there is no tile to name; at (1, 3) the third is (3, 3), and that locked tile is
    // named, not the target.
    const Case cases[] = {
        {"onto its twin, shape unchecked", twin, {2, 1}, Message::MergeRequest, IVec2(2, 1)},
        {"onto a stranger", dot, {1, 1}, Message::Error, IVec2(1, 1)},
        {"off the right edge", twin, {2, 2}, Message::Error, std::nullopt},
        {"over a locked cell", twin, {1, 3}, Message::Error, IVec2(3, 3)},
        {"onto a tutorial lock", dot, {0, 3}, Message::Error, IVec2(0, 3)},
        {"over another piece", twin, {0, 1}, Message::MergeRequest, IVec2(0, 1)},
    };
    for (const Case& each : cases) {
        const PlacingResult result = map.TryPlace(each.item, Cells(*each.item), map.GetTile(each.target));
        EXPECT_EQ(result.message, each.message) << each.what;
        EXPECT_EQ(result.tile, each.tile ? map.GetTile(*each.tile) : nullptr) << each.what;
    }
    EXPECT_EQ(std::ranges::count(map.Tiles(), bar, &Tile::item), 3) << "a failure changed the grid";
    // Each axis needs its own range check: in a flat array stored row by row, x = 4 in row 0 would
    // otherwise land on index 4, the first tile of the next row.
    EXPECT_EQ(map.GetTile(-1, 0), nullptr);
    EXPECT_EQ(map.GetTile(4, 0), nullptr);
    EXPECT_EQ(map.GetTile(0, 4), nullptr);

    // Moving one cell along overlaps its own old cells; only the new main tile is main.
    ASSERT_EQ(map.TryPlace(bar, barCells, map.GetTile(1, 1)).message, Message::Success);
    EXPECT_TRUE(map.GetTile(0, 1)->IsEmpty());
    EXPECT_EQ(std::ranges::count(map.Tiles(), true, &Tile::IsMain), 1);
    EXPECT_EQ(map.GetTile(3, 1)->item, bar);

    // Shapes reach up from the main tile, rows count down.
    const auto tall = Item("Dot", 2);
    // The cells passed in decide what is covered, so a Dot card can stand in for a two-cell piece
    // here. The offset (0, 1) from main tile (0, 1) lands on (0, 1 - 1) = (0, 0).
    ASSERT_EQ(map.TryPlace(tall, std::vector<IVec2>{{0, 0}, {0, 1}}, map.GetTile(0, 1)).message, Message::Success);
    EXPECT_EQ(map.GetTile(0, 0)->item, tall);
}

TEST_F(PerksBoardTest, AFullGridRefusesAndAFreeLookIgnoresLocksButNotExceptions) {
    TilesMap map(2, 2);
    std::vector<Tile*> tiles;
    const std::vector<IVec2> pair{{0, 0}, {1, 0}};
    // Every tile is locked: no place now, yet the first row would do once unlocked.
    EXPECT_EQ(map.TryPlace(Item("Bar", 2), pair).message, Message::Error);
    // The list starts with the main tile and then holds each covered tile, so the main tile (0, 0)
    // is in it twice.
    ASSERT_TRUE(map.CanPlaceIfUnlocked(pair, tiles));
    EXPECT_EQ(tiles, (std::vector<Tile*>{map.GetTile(0, 0), map.GetTile(0, 0), map.GetTile(1, 0)}));
    Tile* except[] = {map.GetTile(1, 0)};
    ASSERT_TRUE(map.CanPlaceIfUnlocked(pair, tiles, except));
    EXPECT_EQ(tiles.front(), map.GetTile(0, 1));
    Tile* both[] = {map.GetTile(1, 0), map.GetTile(1, 1)};
    EXPECT_FALSE(map.CanPlaceIfUnlocked(pair, tiles, both));
    // The list still held the last success before this call, so a refusal has to clear it.
    EXPECT_TRUE(tiles.empty());
}

TEST_F(PerksBoardTest, ShapesAreDrawnAsTheirSquareOrAsTheirLines) {
    struct Case {
        std::vector<IVec2> cells;
        size_t squarePoints;  // 0 for none
        size_t lines;
    };
    // A filled 2x2 or 3x3 block counts as a square; a single cell, a corner and a row do not.
    // Lines join each two cells that share a row or a column, neighbours or not: three in a row
    // give 3, and the 3x3 block gives 3 for each of its 3 rows and 3 columns, 18 in all.
    const Case cases[] = {
        {{{0, 0}}, 0, 0},
        {{{0, 0}, {1, 0}, {0, -1}, {1, -1}}, 4, 4},
        {{{0, 0}, {1, 0}, {0, 1}}, 0, 2},
        {{{0, 0}, {1, 0}, {2, 0}}, 0, 3},
        {{{0, 0}, {1, 0}, {2, 0}, {0, -1}, {1, -1}, {2, -1}, {0, -2}, {1, -2}, {2, -2}}, 9, 18},
    };
    for (const Case& each : cases) {
        const ShapeObject shape(each.cells);
        EXPECT_EQ(shape.square ? shape.square->points.size() : 0u, each.squarePoints) << each.cells.size();
        EXPECT_EQ(shape.lines.size(), each.lines) << each.cells.size();
    }
    const auto [min, max] = ShapeObject(cases[1].cells).square->GetMinMaxPoints();
    EXPECT_EQ(min, IVec2(0, -1));
    EXPECT_EQ(max, IVec2(1, 0));
}

TEST_F(PerksBoardTest, TwoOfOnePerkAndLevelBelowTheTopMakeTheNextLevel) {
    struct Case {
        const char *a, *b;
        int levelA, levelB;
        const char* next;  // null for no merge
    };
    const Case cases[] = {
        {"Dot", "Dot", 1, 1, "Dot2"},  {"Bar", "Bar", 3, 3, "Bar4"},  {"Bar", "Bar", 4, 4, nullptr},
        {"Dot", "Dot", 1, 2, nullptr}, {"Dot", "Bar", 2, 2, nullptr},
    };
    for (const Case& each : cases) {
        const InventoryItemArchetype* next =
            board->GetNextLevel(*Item(each.a, each.levelA), *Item(each.b, each.levelB));
        EXPECT_EQ(next, each.next ? database.Named(each.next) : nullptr)
            << each.a << each.levelA << each.b << each.levelB;
    }
    // These names count from one, so 0 has none, unlike PerkItemBehaviour::Level(), which is one
    // less than the number in the card's name.
    EXPECT_EQ(PerkItemBehaviour::LevelToString(0), "");
    EXPECT_EQ(PerkItemBehaviour::LevelToString(4), "IV");
}

TEST_F(PerksBoardTest, AFirstStartHasAPageToUnlockAndAPreviewAndSavesNothingUntilTouched) {
    ASSERT_EQ(board->Fields().size(), 2u);
    EXPECT_TRUE(Page(0).IsUnlockable());
    EXPECT_FALSE(Page(1).IsUnlockable());
    EXPECT_EQ(Page(0).GetLockedTilesCount(), 16);
    EXPECT_EQ(SavedRecord(), "");
    board->SaveDataField();
    EXPECT_EQ(SavedRecord(), R"({"fields":[{"unlockedTiles":[],"perks":[]},{"unlockedTiles":[],"perks":[]}]})");
}

TEST_F(PerksBoardTest, KeysUnlockTilesOneEachAndAFullPageOpensThePreviewAndAddsAnother) {
    // Without a key, and on the preview page, a tap does nothing.
    EXPECT_FALSE(Page(0).UnlockTile(TileAt(0, 0, 0)));
    // One key for each of the 16 tiles of the first page and one over, which must be left at the
    // end.
    GiveKeys(17);
    EXPECT_FALSE(Page(1).UnlockTile(TileAt(1, 0, 0)));
    int unlocked = 0;
    Object listener;
    board->OnTileUnlocked.Add(&listener, [&] { ++unlocked; });
    // The message carries the callback to run when the key's flight ends. The test keeps it and
    // calls it by hand, so it can look at the page before the landing.
    std::function<void()> flight;
    GameLevel::Subscribe<GameMessages::KeyUsed>(&listener,
                                                [&](const GameMessages::KeyUsed& key) { flight = key.endCallback; });

    // The tile opens, the key is spent and the event fires at once; only the picture of the lock
    // waits for the landing.
    ASSERT_TRUE(Page(0).UnlockTile(TileAt(0, 1, 0)));
    EXPECT_FALSE(Page(0).UnlockTile(TileAt(0, 1, 0))) << "an open tile took a second key";
    EXPECT_EQ(inventory->GetItemsCount(keys), 16);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(Page(0).LockShown(1)) << "the lock goes when the key lands";
    flight();
    EXPECT_FALSE(Page(0).LockShown(1));

    // A key still flying when the board is rebuilt lands on nothing.
    ASSERT_TRUE(Page(0).UnlockTile(TileAt(0, 2, 0)));
    Restart();
    // This callback was made under the board that Restart destroyed. It must not reach into that
    // board, nor take a lock off the new one.
    flight();
    EXPECT_TRUE(Page(0).LockShown(3));
    EXPECT_FALSE(Page(0).LockShown(2));

    // Two tiles are open already and refuse without taking a key, so the other 14 cost 14: 17 - 2
    // - 14 = 1. The last one turns the preview into a page to unlock and adds a new preview.
    for (Tile& tile : Page(0).Map().Tiles()) Page(0).UnlockTile(&tile);
    ASSERT_EQ(board->Fields().size(), 3u);
    EXPECT_TRUE(Page(1).IsUnlockable());
    EXPECT_FALSE(Page(2).IsUnlockable());
    EXPECT_EQ(inventory->GetItemsCount(keys), 1);
    Restart();
    EXPECT_EQ(board->Fields().size(), 3u);
    EXPECT_EQ(Page(0).GetLockedTilesCount(), 0);
    EXPECT_TRUE(Page(1).IsUnlockable());
    EXPECT_FALSE(Page(2).IsUnlockable());
}

TEST_F(PerksBoardTest, CardsGoOnTheBoardMoveMergeAndComeBackAndTheBoardSurvivesARestart) {
    for (const auto& [stem, level] : {std::pair{"Bar", 2}, {"Bar", 2}, {"Dot", 1}, {"Dot", 1}}) Give(stem, level);
    Restart();
    UnlockAll(0);
    ASSERT_EQ(board->List().size(), 4u);
    const auto listed = [&](const char* stem) { return Listed(stem, stem[0] == 'B' ? 2 : 1); };
    const auto bar = listed("Bar");
    Drop(bar, 0, 0);
    EXPECT_EQ(TileAt(0, 1, 0)->item, bar);
    EXPECT_FALSE(inventory->HasItem(bar));
    EXPECT_EQ(board->List().size(), 3u);

    // Dropped on a stranger, a card takes the first place it fits.
    const auto dotCard = listed("Dot");
    Drop(dotCard, 1, 0);
    EXPECT_EQ(TileAt(0, 2, 0)->item, dotCard);

    Page().DropPiece(bar, TileAt(0, 0, 2));
    EXPECT_EQ(TileAt(0, 1, 2)->item, bar);
    EXPECT_TRUE(TileAt(0, 0, 0)->IsEmpty());

    // The twin from the list merges with the piece into one of the next level on its main tile.
    const auto twin = listed("Bar");
    // The drop is on the piece's second tile, yet the Bar3 starts from its main tile (0, 2) and
    // covers up to (2, 2). Both old cards are used up, so the page holds the new bar and the dot.
    Drop(twin, 1, 2);
    const auto merged = TileAt(0, 0, 2)->item;
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->archetype, Perk("Bar", 3));
    EXPECT_EQ(TileAt(0, 2, 2)->item, merged);
    EXPECT_FALSE(inventory->HasItem(twin));
    EXPECT_EQ(Page().Pieces().size(), 2u);

    // Back to the list beside its twin, the dot merges there.
    const auto listDot = listed("Dot");
    // TakeBack answers the card made by merging with the list card it was dropped beside, or null
    // when there was no merge.
    const auto made = Page().TakeBack(dotCard, listDot);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->archetype, Perk("Dot", 2));
    EXPECT_EQ(board->List(), (std::vector<std::shared_ptr<InventoryItem>>{made}));
    EXPECT_TRUE(TileAt(0, 2, 0)->IsEmpty());
    ExpectEachCardInOnePlace();

    const std::string before = SavedRecord();
    Restart();
    EXPECT_EQ(SavedRecord(), before);
    ASSERT_EQ(Page().Pieces().size(), 1u);
    EXPECT_EQ(Page().Pieces()[0]->archetype, Perk("Bar", 3));
    EXPECT_EQ(Page().Map().GetMainTile(Page().Pieces()[0].get()), TileAt(0, 0, 2));
    EXPECT_EQ(board->InstalledPerks(), Page().Pieces());
    ASSERT_EQ(board->List().size(), 1u);
    EXPECT_EQ(board->List()[0]->archetype, Perk("Dot", 2));
}

TEST_F(PerksBoardTest, ACardWithNowhereToGoReturnsAndTopLevelsDoNotMerge) {
    for (const auto& [stem, level] : {std::pair{"Dot", 4}, {"Dot", 4}, {"Bar", 2}}) Give(stem, level);
    Restart();
    TileAt(0, 0, 0)->isLocked = false;
    const auto top = Listed("Dot", 4), topTwin = Listed("Dot", 4, 1), bar = Listed("Bar", 2);
    Drop(top, 0, 0);
    // One tile is open and a level 4 dot holds it. Its twin can't merge past the top level, and
    // the bar needs two cells, so both drops throw; the throw must leave the card owned.
    for (const auto& card : {topTwin, bar}) {
        try {
            Drop(card, 0, 0);
            ADD_FAILURE() << card->archetype->name << " found a place";
        } catch (const GameExceptions::CantPlacePerkToField&) {
        }
        EXPECT_TRUE(inventory->HasItem(card));
    }
    EXPECT_EQ(board->List().size(), 2u);
    ExpectEachCardInOnePlace();
}

TEST_F(PerksBoardTest, AMergeWhoseResultHasNoRoomLeavesItAsAListCard) {
    // A one-cell hole for each Bar1; their Bar2 needs two cells in a row, which the page doesn't have.
    Give("Bar", 1);
    Give("Bar", 1);
    Restart();
    TileAt(0, 0, 0)->isLocked = false;
    TileAt(0, 0, 2)->isLocked = false;
    const auto a = Listed("Bar", 1), b = Listed("Bar", 1, 1);
    Drop(a, 0, 0);
    // Two Bar1 merge into a Bar2, worth 1 + 1 = 2 as before. The open tiles (0, 0) and (0, 2)
    // don't touch, so the result goes to the inventory and the page ends up empty.
    Drop(b, 0, 0);
    ASSERT_EQ(board->List().size(), 1u);
    EXPECT_EQ(board->List()[0]->archetype, Perk("Bar", 2));
    EXPECT_TRUE(inventory->HasItem(board->List()[0]));
    EXPECT_TRUE(Page().Pieces().empty());
    EXPECT_EQ(Worth(), 2);
    ExpectEachCardInOnePlace();
}

TEST_F(PerksBoardTest, ABrokenRecordLoadsWhatItCanAndGivesBackWhatHasNoPlaceOnce) {
    const int bar = Perk("Bar", 2)->archetypeId, dot = Perk("Dot", 1)->archetypeId;
    // One page: a good piece, a piece on its twin, a piece off the edge, a stranger, bad tiles.
    Prefs::SetString(
        "Perks_Field",
        fmt::format(R"({{"fields":[{{"unlockedTiles":[0,1,2,3,4,99,-1],"perks":[)"
                    R"({{"archetypeID":{0},"coordX":0,"coordY":0}},{{"archetypeID":{0},"coordX":1,"coordY":0}},)"
                    R"({{"archetypeID":{1},"coordX":3,"coordY":0}},{{"archetypeID":{1},"coordX":9,"coordY":0}},)"
                    R"({{"archetypeID":77,"coordX":0,"coordY":1}}]}}]}})",
                    bar, dot));
    // The restart reads the record written by hand above. Tiles 99 and -1 are skipped, which
    // leaves five. The bar at x = 0 and the dot at x = 3 fit. The second bar meets the first at
    // (1, 0) and is not merged but becomes a card, as does the dot at x = 9. Archetype 77 isn't in
    // the database and gives nothing.
    Restart();
    ASSERT_EQ(board->Fields().size(), 2u) << "a lone page gets a preview after it";
    EXPECT_TRUE(Page(0).IsUnlockable());
    EXPECT_FALSE(Page(1).IsUnlockable());
    EXPECT_EQ(Page(0).UnlockedTilesCount(), 5);
    EXPECT_EQ(Page(0).Pieces().size(), 2u);
    EXPECT_EQ(TileAt(0, 1, 0)->item->archetype, Perk("Bar", 2));
    ASSERT_EQ(board->List().size(), 2u) << "the twin and the one off the page come back as cards";
    EXPECT_EQ(inventory->GetItemsCount(Perk("Bar", 2)), 1);
    EXPECT_EQ(inventory->GetItemsCount(Perk("Dot", 1)), 1);
    EXPECT_TRUE(Logged("CAN'T PLACE TO FIELD FROM SAVE, message: MergeRequest tile info: False False"));
    EXPECT_TRUE(Logged("CAN'T PLACE TO FIELD FROM SAVE, item: Bar2"));
    EXPECT_TRUE(Logged("CAN'T PLACE TO FIELD FROM SAVE, message: Error tile info: Tile is null"));

    // The record no longer holds what was given back, so a second load gives nothing more.
    Restart();
    EXPECT_EQ(board->List().size(), 2u);
    EXPECT_EQ(Page(0).Pieces().size(), 2u);
    ExpectEachCardInOnePlace();
}

TEST_F(PerksBoardTest, ALongRandomRunNeverLosesOrDoublesACard) {
    // A fixed seed, so a failing step comes up again on the next run.
    SeededRandom random(7);
    GiveKeys(40);
    for (int i = 0; i < 24; ++i) Give(random.Next(0, 2) ? "Dot" : "Bar", random.Next(1, 3));
    Restart();
    // A merge turns two cards worth 2^n into one worth 2^(n + 1), so this sum must hold through
    // every move. More than 24 from 24 cards means at least one is of level 2.
    const int worth = Worth();
    ASSERT_GT(worth, 24);
    int merges = 0, placed = 0;
    for (int step = 0; step < 1500; ++step) {
        // Fetched anew at each step, since a restart in the step before may have replaced the
        // board and its pages.
        PerksField& page = board->CurrentField();
        auto& tiles = page.Map().Tiles();
        Tile* tile = &tiles[static_cast<size_t>(random.Next(0, static_cast<int>(tiles.size())))];
        const int list = static_cast<int>(board->List().size());
        const int pieces = static_cast<int>(page.Pieces().size());
        const auto anyCard = [&] { return board->List()[static_cast<size_t>(random.Next(0, list))]; };
        const int action = random.Next(0, 7);
        switch (action) {
            case 0: page.UnlockTile(tile); break;
            case 1:
                if (list) {
                    try {
                        page.DropCard(anyCard(), tile);
                        ++placed;
                    } catch (const GameExceptions::CantPlacePerkToField&) {
                    }
                }
                break;
            case 2:
                if (pieces) page.DropPiece(page.Pieces()[static_cast<size_t>(random.Next(0, pieces))], tile);
                break;
            case 3:
                if (pieces) {
                    const auto near = list ? anyCard() : nullptr;
                    merges +=
                        page.TakeBack(page.Pieces()[static_cast<size_t>(random.Next(0, pieces))], near) != nullptr;
                }
                break;
            case 4:
                // Both draws may give the same card, which must not merge with itself; the worth
                // would show it.
                if (list > 1) merges += board->MergeInList(anyCard(), anyCard()) != nullptr;
                break;
            case 5: board->SetCurrentField(random.Next(0, static_cast<int>(board->Fields().size()))); break;
            case 6:
                if (random.Next(0, 10) == 0) Restart();
                break;
        }
        ASSERT_EQ(Worth(), worth) << "after step " << step << ", a move of kind " << action;
        ExpectEachCardInOnePlace();
        // The checks just above only record their failures, so this stops at the first bad step
        // and names it.
        if (HasFailure()) FAIL() << "after step " << step << ", a move of kind " << action;
    }
    ExpectEachCardInOnePlace();
    // Guards against a run that passes because hardly anything happened.
    EXPECT_GT(merges, 3);
    EXPECT_GT(placed, 10);
}

}  // namespace
