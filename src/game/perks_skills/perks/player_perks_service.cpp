/*
 * Turns the cards on the perks board into live perk objects under the hero. A reload of the board
 * replaces the whole set, while a single install or remove message changes one card. The list of
 * installed pairs links a card to its object, so that taking the card off can destroy the right
 * one.
 */
#include "game/perks_skills/perks/player_perks_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/container.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/inventory/inventory_item.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_data_system.h"

void PlayerPerksService::Inject(const Container& container) {
    if (!playerPerksDataSystem) playerPerksDataSystem = container.Find<PlayerPerksDataSystem>();
}

void PlayerPerksService::Start() {
    if (!installFromInventory || !playerPerksDataSystem) return;
    // Added before Reload so that this first load already installs the saved perks; the messages
    // about single cards are subscribed to only afterwards.
    playerPerksDataSystem->OnReloaded.Add(this, &PlayerPerksService::OnReloaded);
    playerPerksDataSystem->Reload();
    GameLevel::Subscribe(this, &PlayerPerksService::OnPerkInstallChanged);
}

void PlayerPerksService::OnReloaded() {
    RemoveAllPerks();
    // A card without a template is logged by InstallPerk, and the rest still go on.
    for (const auto& perk : playerPerksDataSystem->InstalledPerks()) InstallPerk(perk, PerkItemBehaviour::Of(*perk));
}

void PlayerPerksService::OnPerkInstallChanged(const GameMessages::PerkAction& action) {
    const PerkItemBehaviour& behaviour = PerkItemBehaviour::Of(*action.perk);
    if (action.isInstalled) InstallPerk(action.perk, behaviour);
    else RemovePerk(action.perk);
}

void PlayerPerksService::InstallPerk(const std::shared_ptr<InventoryItem>& perkItem,
                                     const PerkItemBehaviour& itemBehaviour) {
    if (!itemBehaviour.playerPerkBehaviourPrefab) {
        Log::Error("{} doesn't have Player Perk Behaviour Prefab", perkItem->archetype->name);
        return;
    }
    RemovePerk(perkItem);
    if (!player) return;
    PlayerPerkBehaviour& perk = itemBehaviour.playerPerkBehaviourPrefab.Instantiate(player->object);
    // The level must be set before Install, which may read it. It counts from 0, so a card showing
    // III gives 2.
    perk.CurrentLevel = itemBehaviour.Level();
    perk.Install(*player);
    installedPerks.emplace_back(perkItem, &perk);
}

void PlayerPerksService::RemovePerk(const std::shared_ptr<InventoryItem>& perkItem) {
    const auto entry = std::ranges::find(installedPerks, perkItem, &Installed::value_type::first);
    if (entry == installedPerks.end()) return;
    // The object may be gone already, for instance with the hero; the entry is erased either way.
    if (entry->second) Destroy(entry->second->object);
    installedPerks.erase(entry);
}

void PlayerPerksService::RemoveAllPerks() {
    // The member list is emptied before the first object is destroyed.
    for (const auto& [item, perk] : std::exchange(installedPerks, {}))
        if (perk) Destroy(perk->object);
}
