/*
 * Fills the item database with two made-up perks and a key, then keeps an inventory and a board
 * built over it. Tests hand out cards with Give and call Restart to send everything through the
 * save and back, after which older card, page and tile pointers are stale. Worth and
 * ExpectEachCardInOnePlace state what must hold after any move.
 */
#include "perks_fixture.h"

#include <algorithm>
#include <set>

#include "game/core/profile/profile.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"

PerksFixture::PerksFixture() {
    InventoryItemArchetype perks;
    perks.name = "Perks";
    perks.archetypeId = 1200;
    perks.isAbstract = true;
    const InventoryItemArchetype* abstract = database.Add(std::move(perks));
    InventoryItemArchetype key;
    key.name = "Keys";
    key.archetypeId = 1003;
    key.stackType = InventoryItemArchetype::StackType::STACKABLE;
    keys = database.Add(std::move(key));
    // Ids run on in the order of the loops: Dot1 to Dot4 get 5000 to 5003, Bar1 to Bar4 get 5004
    // to 5007.
    int id = 5000;
    for (const std::string stem : {"Dot", "Bar"}) {
        for (int level = 1; level <= 4; ++level) {
            InventoryItemArchetype card;
            card.name = stem + std::to_string(level);
            card.archetypeId = id++;
            card.parentArchetypes = {abstract};
            auto& perk = card.AddBehaviour<PerkItemBehaviour>();
            perk.level = level;
            perk.perkName = stem;
            std::vector<IVec2> cells{{0, 0}};
            if (stem == "Bar")
                for (int x = 1; x < level; ++x) cells.emplace_back(x, 0);
            perk.shape = ShapeObject(cells);
            database.Add(std::move(card));
        }
    }
    Restart();
}

const InventoryItemArchetype* PerksFixture::Perk(const std::string& stem, int level) const {
    return database.Named(stem + std::to_string(level));
}

std::shared_ptr<InventoryItem> PerksFixture::Give(const std::string& stem, int level) {
    auto card = std::make_shared<InventoryItem>(Perk(stem, level), 1);
    inventory->AddItem(card);
    inventory->Save();
    return card;
}

// The old inventory is saved before anything is torn down; on the first call, from the
// constructor, there is none. The board is built over the inventory, so it goes first and comes
// back last, once the new inventory has loaded.
void PerksFixture::Restart() {
    if (inventory) inventory->Save();
    board.reset();
    Profile::PerksFieldData().Load();
    inventory = std::make_unique<Inventory>(database);
    inventory->Load();
    board = std::make_unique<PlayerPerksDataSystem>(*inventory, database, keys);
    board->Reload();
}

void PerksFixture::UnlockAll(int page) {
    for (Tile& tile : board->GetField(page).Map().Tiles()) tile.isLocked = false;
}

int PerksFixture::Worth() const {
    int worth = 0;
    // Level() counts from zero, so a Bar3 adds 1 << 2 = 4, as much as the two Bar2 it takes.
    const auto add = [&](const InventoryItem& card) { worth += 1 << PerkItemBehaviour::Of(card).Level(); };
    for (const auto& card : board->List()) add(*card);
    for (const auto& field : board->Fields())
        for (const auto& piece : field->Pieces()) add(*piece);
    return worth;
}

void PerksFixture::ExpectEachCardInOnePlace() const {
    std::set<const InventoryItem*> seen;
    std::set<const InventoryItem*> inInventory;
    for (const auto& entry : inventory->Items())
        if (entry->archetype->GetBehaviour<PerkItemBehaviour>()) inInventory.insert(entry.get());
    for (const auto& card : board->List()) {
        EXPECT_TRUE(seen.insert(card.get()).second) << card->archetype->name << " is in the list twice";
        EXPECT_TRUE(inInventory.contains(card.get())) << card->archetype->name << " is listed but not owned";
    }
    // Every listed card is owned and none is listed twice, so equal sizes make the two sets the
    // same.
    EXPECT_EQ(inInventory.size(), board->List().size()) << "an owned card is missing from the list";
    for (const auto& field : board->Fields()) {
        for (const auto& piece : field->Pieces()) {
            EXPECT_TRUE(seen.insert(piece.get()).second) << piece->archetype->name << " is in two places";
            EXPECT_FALSE(inInventory.contains(piece.get())) << piece->archetype->name << " is placed and owned";
            EXPECT_NE(field->Map().GetMainTile(piece.get()), nullptr);
        }
        for (const Tile& tile : field->Map().Tiles()) {
            if (!tile.item) continue;
            // The other direction: a tile must not keep a piece that the page has let go.
            EXPECT_NE(std::ranges::find(field->Pieces(), tile.item), field->Pieces().end())
                << "a tile holds a piece the page doesn't know";
        }
    }
}
