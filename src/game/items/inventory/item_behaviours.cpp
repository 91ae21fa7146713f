#include "game/items/inventory/item_behaviours.h"

#include <cmath>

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

// The wallet itself belongs to the rewards; the saved balance is what it counts.
void ItemMoneyConvert::Convert(const InventoryItem& item) { Profile::Money.Set(Profile::Money.Get() + item.count); }

int ItemMoneyConvert::GetCount() const { return Profile::Money.Get(); }
