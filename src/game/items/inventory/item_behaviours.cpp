#include "game/items/inventory/item_behaviours.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "game/core/profile/profile.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/inventory/inventory_item.h"

void ItemElementProgressConvert::Convert(const InventoryItem& item) {
    const ElementProgressionInfo* record = ElementsProgression::Instance().FindProgression(itemObject);
    if (!record) throw std::logic_error("Element progress for an item that is not an element");
    record->SetCurrentProgress(record->CurrentProgress() + static_cast<float>(item.count) * 0.01f);
}

int ItemElementProgressConvert::GetCount() const {
    const ElementProgressionInfo* record = ElementsProgression::Instance().FindProgression(itemObject);
    return record ? static_cast<int>(std::nearbyint(record->CurrentProgress() * 100)) : 0;
}

// The wallet itself belongs to the rewards; the saved balance is what it counts. Like the wallet it
// stops at the top of an int, so coins from a lootbox never turn a full balance into a debt.
void ItemMoneyConvert::Convert(const InventoryItem& item) {
    const int64_t total = int64_t{Profile::Money.Get()} + item.count;
    Profile::Money.Set(static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX)));
}

int ItemMoneyConvert::GetCount() const { return Profile::Money.Get(); }
