/*
 * Puts an upgrade level on a board item and switches its trail on pickup and placement. PromoteTo
 * picks the record that SetUpgradeLevel then applies.
 */
#include "game/items/crafting/item_craft.h"

#include <algorithm>

#include "engine/particles/trail.h"
#include "game/items/weapons/item_weapon.h"

void ItemCraft::SetUpgradeLevel(int newLevel, const UpgradeLevel& upgradeLevel) {
    level = newLevel;
    ItemAutoUpgrade::Apply(*this, upgradeLevel);
}

void ItemCraft::PromoteTo(int newLevel) {
    const ItemAutoUpgrade* table = itemObject ? itemObject->itemAutoUpgrade : nullptr;
    if (!table || table->upgradeLevels.empty()) {
        level = 0;  // nothing to climb
        return;
    }
    // With LastLevel at 4, a request for 7 gives 4 and one for -1 gives 0.
    const int reached = std::clamp(newLevel, 0, table->LastLevel());
    const UpgradeLevel& record = table->Get(reached);
    SetUpgradeLevel(reached, record);
    // The weapon keeps the record's address, so the table must stay in place as long as the weapon
    // uses it.
    if (ItemWeapon* weapon = object->Get<ItemWeapon>()) weapon->upgradeLevel = &record;
}

void ItemCraft::OnTakeFromTile() {
    if (Trail* shown = trail) shown->emit = true;
}

void ItemCraft::OnPlacedToTile() {
    if (Trail* shown = trail) {
        shown->emit = false;
        shown->Clear();
    }
}
