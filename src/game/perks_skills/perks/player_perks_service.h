// Keeps the perks that act on the hero the same as those that lie on the perks board.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/perks_skills/perks/player_perk_behaviour.h"

class InventoryItem;
class PerkItemBehaviour;
class PlayerPerksDataSystem;

namespace GameMessages {
struct PerkAction;
}

class PlayerPerksService : public Component {
public:
    // By card, in the order installed.
    using Installed = std::vector<std::pair<std::shared_ptr<InventoryItem>, Ref<PlayerPerkBehaviour>>>;

    Ref<PlayerController> player;
    // Off, it ignores the board, and a test level's stage installs the perks.
    bool installFromInventory = false;
    Ref<PlayerPerksDataSystem> playerPerksDataSystem;

    void Inject(const Container& container) override;
    void Start() override;

    const Installed& InstalledPerks() const { return installedPerks; }
    // A card that is installed already starts afresh.
    void InstallPerk(const std::shared_ptr<InventoryItem>& perkItem, const PerkItemBehaviour& itemBehaviour);
    // A removed perk acts until the end of the frame.
    void RemovePerk(const std::shared_ptr<InventoryItem>& perkItem);
    void RemoveAllPerks();

private:
    // The board was rebuilt: the hero carries exactly what lies on it.
    void OnReloaded();
    void OnPerkInstallChanged(const GameMessages::PerkAction& action);

    Installed installedPerks;
};
