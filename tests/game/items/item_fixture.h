// A few board item kinds with plain templates, and a recipe book over them, for the items' tests.
#pragma once

#include <string>

#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/receipts_database.h"
#include "support/engine_test.h"

class ItemFixture : public EngineTest {
protected:
    // Elements are open unless said otherwise; a weapon has a level table of `levels` records.
    ItemObject& Element(const std::string& name, bool open = true);
    ItemObject& Weapon(const std::string& name, int levels = 3);
    ReceiptObject& Recipe(const ItemObject& a, const ItemObject& b, const ItemObject& result, bool bad = false);
    // Puts the catalogue's recipes into a new book, in order.
    ReceiptsDatabase& Book();

    ItemCatalog& catalog = ItemCatalog::Get();
};
