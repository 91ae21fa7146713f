// Owns the run's board item kinds, level tables and recipes. It is filled as the game's data loads.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/crafting/item_auto_upgrade.h"
#include "game/items/crafting/item_object.h"
#include "game/items/crafting/receipt_object.h"

class DataNode;

class ItemCatalog {
public:
    static ItemCatalog& Get();

    // Null for an unknown name.
    const ItemObject* Find(std::string_view name) const;
    // An unknown name throws.
    const ItemObject* Named(std::string_view name) const;

    std::deque<ItemObject> items;
    std::map<std::string, ItemAutoUpgrade> levelTables;
    std::vector<ReceiptObject> receipts;
    ReceiptObject easyLightsaberReceipt;
};

// Lets other data files name an item.
void ReadValue(const DataNode& node, const ItemObject*& item);
