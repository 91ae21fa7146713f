/*
 * Gathers the merges of a level and, when it is won, sets the saved used flag on their inputs. The
 * list is emptied at each level start, so that merges of an earlier level are not carried into the
 * next.
 */
#include "game/items/crafting/not_used_item_save_service.h"

#include "game/core/game_level.h"
#include "game/items/crafting/item_object.h"
#include "game/levels/data/level_data.h"

void NotUsedItemSaveService::Start() {
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(this, [this] { mergedItems.clear(); });
    GameLevel::Subscribe(this, &NotUsedItemSaveService::OnItemMerged);
    GameLevel::Subscribe(this, &NotUsedItemSaveService::OnLevelFinished);
}

void NotUsedItemSaveService::OnItemMerged(GameMessages::ItemMerged merged) { mergedItems.push_back(merged); }

void NotUsedItemSaveService::OnLevelFinished(const GameMessages::LevelProcessingFinished& finished) {
    if (!finished.ProcessingData || !finished.ProcessingData->IsCompletedSuccessfully) return;
    // Equipable inputs are passed over. Reading the flag first spares a write when an element was
    // merged several times.
    for (const GameMessages::ItemMerged& merged : mergedItems)
        for (const ItemObject* input : {merged.item1, merged.item2})
            if (input && !input->equipable && !input->UsedBefore()) input->SetUsedBefore(true);
}
