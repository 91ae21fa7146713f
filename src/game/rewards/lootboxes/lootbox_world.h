// The player's progress as the lootbox generators see it, read from the game's own services.
#pragma once

#include "game/rewards/lootboxes/lootbox_generators.h"

class ItemsDatabase;
class LevelGeneratorService;
class PlayerCharacteristicsProgression;
class PlayerSkillAsset;

class GameLootboxWorld : public LootboxWorld {
public:
    const ItemsDatabase* database = nullptr;
    const LevelGeneratorService* levelGenerator = nullptr;  // none: no keys, perks or skills
    const PlayerCharacteristicsProgression* progression = nullptr;
    const InventoryItemArchetype* elementArchetype = nullptr;  // the parent of the element progress items
    const InventoryItemArchetype* perkArchetype = nullptr;     // the parent of the perk cards
    std::vector<const PlayerSkillAsset*> skills;               // those whose cards lootboxes deal

    int CurrentLevelIndex() const override;
    float NextUpgradesCost() const override;
    bool KeysWillGenerate() const override;
    bool PerksWillGenerate() const override;
    bool SkillsWillGenerate() const override;
    std::optional<Element> NextElement() const override;
    std::vector<Weighted> PerkWeights() const override;
    std::vector<SkillCard> Skills() const override;
};
