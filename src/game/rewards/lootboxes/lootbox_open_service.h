// Grants an opened lootbox's contents and walks the player through them: the chest opens, each tap
// reveals one reward as a large card, then all of them show together as small cards, and one more tap
// ends it. The rewards are the player's before the first card shows, so leaving loses nothing.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"

class Inventory;

// What the opening screen draws; the service tells it each step.
class LootboxOpenView {
public:
    virtual ~LootboxOpenView() = default;
    virtual void Prepare(const Lootbox& lootbox) = 0;
    // Reward `index`, shown after `delay` seconds; the first waits for the chest to open.
    virtual void Reveal(const Lootbox& lootbox, int index, float delay, int remaining) = 0;
    virtual void ShowTotal(const Lootbox& lootbox) = 0;
    virtual void Close() = 0;
};

class LootboxOpenService : public Component {
public:
    Ref<Inventory> inventory;
    LootboxOpenView* view = nullptr;
    float firstItemDelay = 0.5f;

    // Adds every reward to the inventory, saves it, and starts the screen.
    void OpenLootbox(Lootbox lootbox, std::function<void()> endCallback = {});
    // A tap on the screen.
    void OpenNext();

    bool IsOpen() const { return current.has_value(); }
    const Lootbox* Current() const { return current ? &*current : nullptr; }
    int NextItemIndex() const { return nextItemIndex; }

private:
    void Inject(const Container& container) override;

    std::optional<Lootbox> current;
    std::function<void()> callback;
    int nextItemIndex = 0;
};
