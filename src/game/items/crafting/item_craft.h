// One copy of a board item, with its level. It sits on the root of the item's template, which at scale 1
// and no rotation fills a tile and shows its best side to -z.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/items/crafting/item_auto_upgrade.h"
#include "game/items/crafting/item_object.h"

class MeshRenderer;
class Trail;

class ItemCraft : public Component {
public:
    ItemRarity Rarity() const { return itemObject->rarity; }

    // The level and its look, nothing else.
    void SetUpgradeLevel(int newLevel, const UpgradeLevel& upgradeLevel);
    // The level, its look and the weapon's damage, from the kind's own table and no higher than that goes.
    void PromoteTo(int newLevel);

    void OnTakeFromTile();
    void OnPlacedToTile();

    const ItemObject* itemObject = nullptr;
    int level = 0;  // shown as level + 1
    float cellScale = 1;
    Vec3 tileLocalPosition{0};
    float scaleInProgression = 1;  // when shown by itself on a screen
    std::vector<Ref<MeshRenderer>> autoUpgradeRenderers;
    Ref<Trail> trail;  // may be absent
};
