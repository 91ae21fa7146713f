// Levels for trying things out: every perk in turn on the hero, or every weapon the recipes make.
#pragma once

#include <memory>

#include "game/levels/data/level_stages.h"

class InventoryItemArchetype;
class ItemsDatabase;
class ReceiptsDatabase;

// One enemy for each perk card that can go on the hero, each fought with that perk alone installed.
struct PerksTestLevel : PredefinedLevel {
    void Generate();

    std::shared_ptr<EnemyData> DefaultEnemyData;
    const InventoryItemArchetype* perkArchetype = nullptr;
    const ItemsDatabase* itemsDatabase = nullptr;
};

// Starts with the first weapon; each enemy then drops the next one, so every weapon gets its fight.
struct WeaponTestLevel : PredefinedLevel {
    // Throws when the recipes make no weapon at all.
    void Generate(const ReceiptsDatabase& receipts);

    std::shared_ptr<EnemyData> DefaultEnemyData;
    bool OnlyRanged = false;
    bool OnlyMelee = false;
};
