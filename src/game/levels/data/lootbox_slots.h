// What the levels need of the lootboxes: which kinds may drop, how to make one, and where it goes.
// The lootbox service implements it; until one is bound, no lootbox drops.
#pragma once

#include <memory>
#include <vector>

struct LootboxData;

class LootboxSlots {
public:
    struct Kind {
        int id = 0;
        float dropChance = 0;
    };

    virtual ~LootboxSlots() = default;
    virtual std::vector<Kind> Kinds() const = 0;
    // A lootbox of that kind, with its configuration; an unknown id gives one without.
    virtual std::shared_ptr<LootboxData> Create(int id) const = 0;
    // Throws GameExceptions::NoFreeLootboxSlot when every slot is taken.
    virtual void AddLootbox(std::shared_ptr<LootboxData> lootbox) = 0;
    virtual void SetReplacing(bool isReplacing) = 0;
};
