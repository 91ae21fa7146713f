// One entry of the inventory, or a reward on its way there. Held by shared_ptr: two entries of one
// archetype are told apart by their address.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class InventoryItemArchetype;
class ItemsDatabase;

class InventoryItem {
public:
    InventoryItem() = default;
    InventoryItem(const InventoryItemArchetype* kind, int amount) : archetype(kind), count(amount) {}

    // The saved record.
    std::string ToString() const;
    // Null, with an error in the log, if the record can't be read or its archetype is gone.
    static std::shared_ptr<InventoryItem> FromString(std::string_view data, const ItemsDatabase& database);

    const InventoryItemArchetype* archetype = nullptr;
    int count = 1;
};
