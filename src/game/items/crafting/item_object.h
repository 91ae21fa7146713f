// A kind of board item: an element, a weapon, a shield. Owned by the ItemCatalog and compared by address.
#pragma once

#include <array>
#include <string>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

class ItemAutoUpgrade;
class ItemCraft;

enum class ItemRarity { Default, Rare, Epic, Legendary };

constexpr auto EnumNames(ItemRarity) { return std::array{"Default", "Rare", "Epic", "Legendary"}; }

class ItemObject {
public:
    // Whether it has been merged in a level that was won. Saved.
    bool UsedBefore() const;
    void SetUsedBefore(bool used) const;
    // Whether two copies, the higher of them at this level, merge into the next.
    bool CanLevelUp(int level) const;

    std::string name;      // what saves and data files call it
    std::string itemName;  // what the player reads
    bool equipable = false;
    Template<ItemCraft> prefab;
    ItemRarity rarity = ItemRarity::Default;
    bool autoUpgrade = false;
    const ItemAutoUpgrade* itemAutoUpgrade = nullptr;
    Sprite icon;
};
