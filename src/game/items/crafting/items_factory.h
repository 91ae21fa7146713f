// Decides which elements a level hands out, and makes board copies of item kinds.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class DataNode;
class ItemCraft;
class ItemObject;
class SeededRandom;

class ItemsFactory : public Component {
public:
    struct SpawnItemsChance {
        int count = 1;
        float chance = 0.33f;
    };

    // The inputs of itemCount recipes (a weighted number of them for 0 or less), so up to twice as many
    // items. Recipes with an element that the player has never merged come first.
    std::vector<const ItemObject*> GenerateRandomItems(SeededRandom& randomGenerator, int itemCount) const;
    int GetRandomItemsCount(SeededRandom& randomGenerator) const;
    // One draw. What the chances leave uncovered counts 1.
    static int GetRandomCount(SeededRandom& randomGenerator, const std::vector<SpawnItemsChance>& chances);

    // In the world, not on the board.
    std::vector<Ref<ItemCraft>> SpawnItems(const std::vector<const ItemObject*>& items, Vec3 position) const;

    std::vector<SpawnItemsChance> spawnItemsChances;
    Vec3 itemsSpawnedRotation{0};
};

// [{"count": 2, "chance": 0.5}, ...]; the chances may not add up to more than 1.
void ReadValue(const DataNode& node, std::vector<ItemsFactory::SpawnItemsChance>& chances);
