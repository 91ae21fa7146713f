/*
 * Puts random items on a board, steps an index round a list of templates, and starts the debug
 * console from a scene. The three work apart and share nothing.
 */
#include "game/debug/test_scene_tools.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/console/debug_console.h"
#include "game/core/game_exceptions.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"

void ItemsTestFiller::Fill() {
    MergeField* field = fieldInput;
    if (!field || items.empty()) return;
    const ItemObject* kind = items[Random::Range(0, static_cast<int>(items.size()))];
    ItemCraft& item = kind->prefab.Instantiate(field->fieldRoot);
    try {
        field->PlaceRandom(&item, false, nullptr, true);
    } catch (const GameExceptions::InventoryFullException&) {
        // The item was made before a tile was sought, so with no room it has to be removed again.
        DestroyImmediately(item.object);
    }
}

void PrefabReplace::Next() {
    if (prefabs.empty()) return;
    // With three templates the index runs 0, 1, 2 and back to 0; Prev goes from 0 to 2.
    currentIndex = currentIndex + 1 >= static_cast<int>(prefabs.size()) ? 0 : currentIndex + 1;
    SpawnCurrent();
}

void PrefabReplace::Prev() {
    if (prefabs.empty()) return;
    currentIndex = currentIndex - 1 < 0 ? static_cast<int>(prefabs.size()) - 1 : currentIndex - 1;
    SpawnCurrent();
}

// Only takes the last one away: the previewer shows nothing new.
void PrefabReplace::SpawnCurrent() {
    if (GameObject* shown = current) DestroyImmediately(shown);
    current = nullptr;
}

void CheatsEnabler::EnableCheats() {
    DebugConsole::Get().Start();
    Log::Info("Cheats enabled");
}
