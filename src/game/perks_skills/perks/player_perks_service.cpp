#include "game/perks_skills/perks/player_perks_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/fights/character/player_controller.h"
#include "game/items/inventory/inventory_item.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"

void PlayerPerksService::InstallPerk(const std::shared_ptr<InventoryItem>& perkItem,
                                     const PerkItemBehaviour& itemBehaviour) {
    if (!itemBehaviour.playerPerkBehaviourPrefab) {
        Log::Error("{} doesn't have Player Perk Behaviour Prefab", perkItem->archetype->name);
        return;
    }
    RemovePerk(perkItem);
    PlayerPerkBehaviour& perk = itemBehaviour.playerPerkBehaviourPrefab.Instantiate(player->object);
    perk.CurrentLevel = itemBehaviour.Level();
    perk.Install(*player);
    installedPerks.emplace_back(perkItem, &perk);
}

void PlayerPerksService::RemovePerk(const std::shared_ptr<InventoryItem>& perkItem) {
    const auto entry = std::ranges::find(installedPerks, perkItem, &Installed::value_type::first);
    if (entry == installedPerks.end()) return;
    if (entry->second) Destroy(entry->second->object);
    installedPerks.erase(entry);
}

void PlayerPerksService::RemoveAllPerks() {
    for (const auto& [item, perk] : std::exchange(installedPerks, {}))
        if (perk) Destroy(perk->object);
}
