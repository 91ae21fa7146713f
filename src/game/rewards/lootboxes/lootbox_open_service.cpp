/*
 * Walks one lootbox from grant to end with a single counter: each reward takes one tap to reveal,
 * one more tap shows the total and a last one closes.
 */
#include "game/rewards/lootboxes/lootbox_open_service.h"

#include "engine/scene/container.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/levels/data/fill_missing.h"

void LootboxOpenService::Inject(const Container& container) { FillMissing(container, inventory); }

void LootboxOpenService::OpenLootbox(Lootbox lootbox, std::function<void()> endCallback) {
    if (inventory) {
        for (const LootboxReward& reward : lootbox.Rewards)
            if (reward.archetype) inventory->AddItem(reward.archetype, reward.count);
        inventory->Save();
    }
    current = std::move(lootbox);
    callback = std::move(endCallback);
    nextItemIndex = 0;
    if (view) view->Prepare(*current);
}

void LootboxOpenService::OpenNext() {
    if (!current) return;
    const int n = static_cast<int>(current->Rewards.size());
    // With three rewards, 0 to 2 reveal, 3 shows the total and 4 closes; with none, the first tap
    // goes straight to the total.
    const int i = nextItemIndex++;
    if (i < n) {
        if (const InventoryItemArchetype* archetype = current->Rewards[i].archetype) archetype->isNew = false;
        if (view) view->Reveal(*current, i, i == 0 ? firstItemDelay : 0, n - i - 1);
    } else if (i == n) {
        if (view) view->ShowTotal(*current);
    } else {
        if (view) view->Close();
        current.reset();
        // The state is cleared and the callback taken out before it runs, so it may open another
        // lootbox without that one being wiped.
        if (auto end = std::exchange(callback, nullptr)) end();
        GameLevel::Publish(GameMessages::LootboxOpenEnd{});
    }
}
