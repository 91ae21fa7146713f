/*
 * Turns an inventory entry into what one reward card shows, reading the archetype's card data and,
 * for a perk, its shape. Display has to run before StartAnimation: it fills the card and leaves it
 * hidden, and StartAnimation reveals it.
 */
#include "game/rewards/drop_item_card_setup.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "game/core/screens/drop_item_card.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"

void DropItemCardSetup::Display(const InventoryItem& item) {
    const auto* data = item.archetype->GetBehaviour<ItemCardData>();
    if (!data) throw std::runtime_error(fmt::format("The reward {} has no card data", item.archetype->name));
    DropItemCard& card = *dropItemCard;
    card.SetupIcon(data->iconType, data->cardIcon);
    card.SetShadowsEnabled(data->cardsPack);
    card.SetBackgroundColor(data->CardBackgroundColor);
    card.SetCountEnabled(item.archetype->stackType == InventoryItemArchetype::StackType::STACKABLE);
    // The card may have been filled before, so an earlier perk's shape is cleared first; an item
    // that is no perk sets none.
    card.ClearMap();
    if (const auto* perk = item.archetype->GetBehaviour<PerkItemBehaviour>()) card.SetMap(perk->shape.map.map);
    card.Hide();
    card.SetCountStart(0);
    card.SetCount(item.count, data->customProgressFormat);
    card.SetNew(item.archetype->IsNew());
}

void DropItemCardSetup::StartAnimation() { dropItemCard->Show(0); }
