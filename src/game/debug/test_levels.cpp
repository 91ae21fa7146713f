/*
 * Builds the stage lists of two trial levels. Both collect their stages in a local list that opens
 * with a start stage, and replace Stages only at the end, so a throw on the way leaves the earlier
 * stages in place. One level pairs the installing of each perk with a fight; the other filters the
 * recipe results into a list of distinct weapons and hands them out one by one.
 */
#include "game/debug/test_levels.h"

#include <algorithm>
#include <stdexcept>

#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/receipts_database.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"

namespace {

// Each fight has an enemy of its own: the level's generator gives the last one the finishing move.
std::shared_ptr<EnemyStage> Fight(const std::shared_ptr<EnemyData>& enemy, ItemList drop) {
    if (!enemy) throw std::runtime_error("A test level needs its default enemy");
    return std::make_shared<EnemyStage>(std::make_shared<EnemyData>(*enemy), std::move(drop));
}

bool IsGun(const ItemObject& item) {
    const auto& designs = ItemCatalog::Get().designs;
    const auto design = designs.find(item.name);
    return design != designs.end() && design->second.weapon && design->second.weapon->kind == WeaponDesign::Kind::Gun;
}

}  // namespace

void PerksTestLevel::Generate() {
    std::vector<std::shared_ptr<LevelStageBase>> stages;
    auto start = std::make_shared<LevelStageStart>();
    start->CanGenerateRandomItems = true;
    stages.push_back(start);
    // Without the database or the perk archetype, the level keeps only its start stage.
    if (itemsDatabase && perkArchetype)
        for (const InventoryItemArchetype* perk : itemsDatabase->GetArchetypes(perkArchetype, true, false)) {
            const auto* behaviour = perk->GetBehaviour<PerkItemBehaviour>();
            if (!behaviour || !behaviour->playerPerkBehaviourPrefab) continue;
            auto install = std::make_shared<InstallPerksStage>();
            install->ClearInstallation = true;
            install->PerksToInstall = {std::make_shared<InventoryItem>(perk, 1)};
            stages.push_back(install);
            stages.push_back(Fight(DefaultEnemyData, {}));
        }
    Stages = std::move(stages);
}

void WeaponTestLevel::Generate(const ReceiptsDatabase& receipts) {
    ItemList weapons;
    for (const ReceiptObject* receipt : receipts.GetAllReceipts()) {
        const ItemObject* result = receipt->result;
        // Several recipes may share a result, so an item already listed is skipped; the comparison
        // is by pointer.
        if (!result || !result->equipable || std::ranges::find(weapons, result) != weapons.end()) continue;
        if ((OnlyRanged && !IsGun(*result)) || (OnlyMelee && IsGun(*result))) continue;
        weapons.push_back(result);
    }
    // Guards the front() below. With OnlyRanged and OnlyMelee both set, each filter rejects what
    // the other keeps, so that ends here too.
    if (weapons.empty()) throw std::runtime_error("The recipes make no weapon to test");

    std::vector<std::shared_ptr<LevelStageBase>> stages;
    auto start = std::make_shared<LevelStageStart>();
    start->StartItems = ItemList{weapons.front()};
    stages.push_back(start);
    // Counts from 1 because weapon 0 is handed out at the start: three weapons give two fights,
    // which drop the second and the third.
    for (size_t k = 1; k < weapons.size(); ++k) stages.push_back(Fight(DefaultEnemyData, {weapons[k]}));
    Stages = std::move(stages);
}
