/*
 * Builds plain items, level tables and recipes directly in the shared catalogue, so tests need no
 * shipped data. Recipes point at items made earlier, and Book() copies pointers to the recipes
 * present at that moment, so one added later is not in the book.
 */
#include "game/items/item_fixture.h"

#include "game/items/crafting/elements_progression.h"
#include "game/items/weapons/item_weapon.h"

ItemObject& ItemFixture::Element(const std::string& name, bool open) {
    ItemObject& item = catalog.items.emplace_back();
    item.name = name;
    // The builder captures the catalogue entry by reference, so the entry must stay where it is
    // while the template can still be built.
    item.prefab = Template<ItemCraft>(name, [&item](GameObject& root) { root.Add<ItemCraft>().itemObject = &item; });
    ElementsProgression::Instance().elementsInfos.push_back({.element = &item, .isAvailableAlways = open});
    return item;
}

ItemObject& ItemFixture::Weapon(const std::string& name, int levels) {
    ItemAutoUpgrade& table = catalog.levelTables[name];
    // Three levels give bonuses of 0, 0.5 and 1.0. Reusing a name would append to the same table.
    for (int level = 0; level < levels; ++level)
        table.upgradeLevels.push_back({.damageBonusPercent = 0.5f * static_cast<float>(level)});
    ItemObject& item = catalog.items.emplace_back();
    item.name = name;
    item.equipable = true;
    item.autoUpgrade = true;
    item.itemAutoUpgrade = &table;
    item.prefab = Template<ItemCraft>(name, [&item](GameObject& root) {
        root.Add<ItemCraft>().itemObject = &item;
        root.Add<ItemWeapon>();
    });
    return item;
}

ReceiptObject& ItemFixture::Recipe(const ItemObject& a, const ItemObject& b, const ItemObject& result, bool bad) {
    return catalog.receipts.emplace_back(ReceiptObject{.item1 = &a, .item2 = &b, .result = &result, .badResult = bad});
}

ReceiptsDatabase& ItemFixture::Book() {
    auto& book = GameObject::Create("Book").Add<ReceiptsDatabase>();
    for (const ReceiptObject& receipt : catalog.receipts) book.receipts.push_back(&receipt);
    return book;
}
