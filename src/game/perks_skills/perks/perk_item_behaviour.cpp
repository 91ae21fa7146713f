/*
 * Finds the perk data attached to an item's archetype, throwing when there is none, and turns a
 * level counted from 1 into its Roman numeral, so 3 gives "III".
 */
#include "game/perks_skills/perks/perk_item_behaviour.h"

#include <stdexcept>

#include "game/items/inventory/inventory_item.h"

const PerkItemBehaviour& PerkItemBehaviour::Of(const InventoryItem& item) {
    const PerkItemBehaviour* behaviour = item.archetype->GetBehaviour<PerkItemBehaviour>();
    if (!behaviour) throw std::logic_error(item.archetype->name + " is not a perk card");
    return *behaviour;
}

std::string PerkItemBehaviour::LevelToString(int cardLevel) {
    constexpr PerkLevels<const char*> kNumerals{"I", "II", "III", "IV"};
    return cardLevel >= 1 && cardLevel <= kPerkLevels ? kNumerals[cardLevel - 1] : "";
}
