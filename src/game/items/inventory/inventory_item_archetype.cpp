/*
 * Answers category questions by walking up the parent links, and draws random ids.
 */
#include "game/items/inventory/inventory_item_archetype.h"

#include "engine/base/random.h"

bool InventoryItemArchetype::IsChildOf(const InventoryItemArchetype* parentArchetype) const {
    for (const InventoryItemArchetype* parent : parentArchetypes)
        if (parent == parentArchetype || parent->IsChildOf(parentArchetype)) return true;
    return false;
}

// The lower bound of 1 keeps the id positive, as ItemsDatabase::Add requires.
void InventoryItemArchetype::RebuildId() { archetypeId = Random::Range(1, 2147483647); }
