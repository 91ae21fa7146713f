#include "game/items/crafting/item_auto_upgrade.h"

#include "engine/particles/trail.h"
#include "engine/render/mesh_renderer.h"
#include "game/items/crafting/item_craft.h"

// Each copy has its own materials, so a level shows on this copy alone.
void ItemAutoUpgrade::Apply(ItemCraft& item, const UpgradeLevel& upgradeLevel) {
    for (MeshRenderer* renderer : item.autoUpgradeRenderers) {
        if (!renderer) continue;
        renderer->material.rimColor = upgradeLevel.rimColor;
        renderer->material.rimMin = upgradeLevel.rimMin;
        renderer->material.rimMax = upgradeLevel.rimMax;
    }
    if (Trail* trail = item.trail) trail->colors = upgradeLevel.trailColors;
}
