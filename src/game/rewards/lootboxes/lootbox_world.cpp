/*
 * Answers the lootbox generators' questions by reading live game state at the moment of each call,
 * with nothing cached in between. A reference that is not set gives an empty answer, such as zero,
 * false, no element or an empty list, so a partly wired world still works.
 */
#include "game/rewards/lootboxes/lootbox_world.h"

#include "game/items/crafting/elements_progression.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/upgrades/character_characteristics_service.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/skills/player_skill_asset.h"

int GameLootboxWorld::CurrentLevelIndex() const { return GameplayControlService::CurrentLevelIndex(); }

// Adds the price of the next health level to that of the next attack level: with health at 3 and
// attack at 5, it is the cost of health 4 plus attack 6.
float GameLootboxWorld::NextUpgradesCost() const {
    if (!progression) return 0;
    return progression->GetHealthForLevel(CharacterCharacteristicsService::CurrentHealthLevel() + 1)->UpgradeCost() +
           progression->GetAttackForLevel(CharacterCharacteristicsService::CurrentAttackLevel() + 1)->UpgradeCost();
}

bool GameLootboxWorld::KeysWillGenerate() const { return levelGenerator && levelGenerator->KeysWillGenerated(); }
bool GameLootboxWorld::PerksWillGenerate() const { return levelGenerator && levelGenerator->PerksWillGenerated(); }
bool GameLootboxWorld::SkillsWillGenerate() const { return levelGenerator && levelGenerator->SkillsWillGenerated(); }

std::optional<LootboxWorld::Element> GameLootboxWorld::NextElement() const {
    const ElementProgressionInfo* next = ElementsProgression::Instance().GetNextItem();
    if (!next || !database || !elementArchetype) return std::nullopt;
    for (const InventoryItemArchetype* item : database->GetArchetypes(elementArchetype, true, false)) {
        const auto* convert = item->GetBehaviour<ItemElementProgressConvert>();
        // The progression names an item object, while lootboxes deal archetypes; the first
        // archetype that converts into that very object is taken, compared by pointer. With no
        // match there is no element to deal.
        if (convert && convert->itemObject == next->element) return Element{item, next->progressPerLevel};
    }
    return std::nullopt;
}

std::vector<LootboxWorld::Weighted> GameLootboxWorld::PerkWeights() const {
    std::vector<Weighted> weights;
    if (!database || !perkArchetype) return weights;
    for (const InventoryItemArchetype* perk : database->GetArchetypes(perkArchetype, true, false)) {
        const auto* behaviour = perk->GetBehaviour<PerkItemBehaviour>();
        // A perk card with no behaviour prefab has nothing to give the player and is left out.
        if (!behaviour || !behaviour->playerPerkBehaviourPrefab) continue;
        const auto* chance = perk->GetBehaviour<ItemDropChance>();
        // A perk without a drop chance stays in the list, with weight 0.
        weights.push_back({perk, chance ? chance->dropChance : 0});
    }
    return weights;
}

// Skills at their top level are listed too, with the flag set, so the choice to pass them over is
// the reader's.
std::vector<LootboxWorld::SkillCard> GameLootboxWorld::Skills() const {
    std::vector<SkillCard> cards;
    for (const PlayerSkillAsset* skill : skills)
        if (skill && skill->itemArchetype) cards.push_back({skill->itemArchetype, skill->IsMaxLevel()});
    return cards;
}
