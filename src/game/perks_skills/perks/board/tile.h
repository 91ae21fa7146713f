// One cell of a perks board page: whether it is locked, and which perk covers it.
#pragma once

#include <memory>

class InventoryItem;

class Tile {
public:
    // Read, either lock counts; set, only the key lock changes.
    bool IsLocked() const { return isLocked || IsLockedTutorial; }
    bool IsEmpty() const { return item == nullptr; }

    std::shared_ptr<InventoryItem> item;
    bool isLocked = true;
    bool IsLockedTutorial = false;  // laid on by the perks tutorial
    bool IsMain = false;            // the cell the item was placed on; one per placed item
};
