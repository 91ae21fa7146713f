// Two made-up perks of four levels each, keys, an inventory and the board over them, for the perks'
// tests. A restart builds inventory and board again from what was saved.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "support/engine_test.h"

class PerksFixture : public EngineTest {
protected:
    PerksFixture();

    // Card `level` (1 to 4) of the stem. "Dot" is one cell at every level; "Bar" grows a cell to the
    // right at each level.
    const InventoryItemArchetype* Perk(const std::string& stem, int level) const;
    std::shared_ptr<InventoryItem> Give(const std::string& stem, int level);
    void GiveKeys(int count) { inventory->AddItem(keys, count); }
    void Restart();
    Tile* TileAt(int page, int x, int y) { return board->GetField(page).Map().GetTile(x, y); }
    void UnlockAll(int page);
    // Each card counted at 2^(level - 1): what merging keeps.
    int Worth() const;
    // Fails the test when a card is in two places, or the list and the inventory disagree.
    void ExpectEachCardInOnePlace() const;

    ItemsDatabase& database = ItemsDatabase::Get();
    const InventoryItemArchetype* keys = nullptr;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<PlayerPerksDataSystem> board;
};
