/*
 * Boots the game and plays its opening through scripted pointer input, from the first two elements
 * to an axe in the hero's hands, then boots once more over damaged saves. Scripts address a tile
 * by its index, so the tests first look up which tile holds an item.
 */
#include <fmt/format.h>

#include "engine/platform/prefs.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/equipper.h"
#include "support/game_test.h"

namespace {

// The first level of a new player, played by pointer on the real board.
class BoardPlayTest : public GameTest {
protected:
    // Returns the first match in board order, or an empty string when no tile holds that kind; the
    // waits below rely on the empty result.
    std::string TileHolding(std::string_view kind) const {
        const auto& tiles = Find<MergeField>().AllTiles();
        for (size_t i = 0; i < tiles.size(); ++i)
            if (const ItemCraft* item = tiles[i]->PlacedItem(); item && item->itemObject->name == kind)
                return fmt::format("Tile{}", i);
        return {};
    }
};

TEST_F(BoardPlayTest, TheFirstTwoElementsMakeAnAxeThatTheHeroFightsWith) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return !TileHolding("Wood").empty() && !TileHolding("Stone").empty(); }, 20));
    RunSeconds(1);
    // Kept from before the drag, since the stone is used up by the merge and could not be looked
    // up afterwards.
    const std::string stone = TileHolding("Stone");
    Drive(fmt::format("drag {} {}\nwait 1", TileHolding("Wood"), stone));
    EXPECT_EQ(TileHolding("StoneAxe"), stone);
    EXPECT_TRUE(TileHolding("Wood").empty());

    // Up to the hero, and the fight begins.
    Drive(fmt::format("drag {} 270,300\nwait 1\ntap AttackButton", stone));
    const Equipper& hands = PlayerController::player->object->Require<Equipper>();
    ASSERT_TRUE(hands.equippedItem);
    EXPECT_EQ(hands.equippedItem->itemObject->name, "StoneAxe");
    EXPECT_TRUE(TileHolding("StoneAxe").empty());
}

TEST_F(BoardPlayTest, ADamagedInventoryOrElementsRecordNeverStopsTheStart) {
    // Both texts break off midway, so neither can be parsed. The start must report each one and
    // still deal out elements.
    Boot([] {
        Prefs::SetString("INVENTORY", "{\"Data\": [\"{\\\"Count\\\": 3");
        Prefs::SetString("Elements", "{\"progress\": 7");
    });
    ASSERT_TRUE(RunUntil([&] { return !TileHolding("Wood").empty(); }, 20));
    EXPECT_GE(TakeErrors(), 2);
}

}  // namespace
