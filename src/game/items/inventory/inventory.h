// The player's cards, keys and gems. Changes stay in memory until someone calls Save.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/items/inventory/inventory_item.h"

class Inventory : public Object {
public:
    using Entry = std::shared_ptr<InventoryItem>;

    static constexpr const char* kInventoryKey = "INVENTORY";

    explicit Inventory(const ItemsDatabase& database) : itemsDatabase(database) {}

    // A SINGLE item becomes an entry itself. Any other is only read.
    void AddItem(Entry item);
    void AddItem(const InventoryItemArchetype* archetype, int count);
    // From the archetype's first entry alone. False, and no change, if that holds too few.
    bool RemoveItem(const InventoryItemArchetype* archetype, int count);
    bool RemoveItem(Entry item);

    bool HasItem(const InventoryItemArchetype* archetype) const { return First(archetype) != nullptr; }
    bool HasItem(const Entry& item) const;
    // For a SINGLE archetype, the number of entries.
    int GetItemsCount(const InventoryItemArchetype* archetype) const;
    // The archetype's own entries, then those of its descendants.
    std::vector<Entry> GetItemsByArchetype(const InventoryItemArchetype* archetype, bool includeChildren,
                                           bool includeSelf) const;
    const std::vector<Entry>& Items() const { return items; }

    void Save() const;
    // What can't be read is logged and passed over, unless the backup's copy reads whole.
    void Load();

    // With the amount that came or went.
    Event<const Entry&, int> OnItemAdded;
    Event<const Entry&, int> OnItemRemoved;

private:
    struct Loaded {
        std::vector<Entry> entries;
        bool lostSome = false;
    };

    Entry First(const InventoryItemArchetype* archetype) const;
    std::optional<Loaded> Parse(const std::string& text, std::string& problem) const;

    const ItemsDatabase& itemsDatabase;
    std::vector<Entry> items;
};
