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
#include "game/items/weapons/weapon_design.h"

class DataNode;

class ItemCatalog {
public:
    static ItemCatalog& Get();

    // Reads the elements, board items, level tables and recipes under data/items/ and checks that
    // every pair of elements makes something that can be handed to the hero.
    void Load();

    // Null for an unknown name.
    const ItemObject* Find(std::string_view name) const;
    // An unknown name throws.
    const ItemObject* Named(std::string_view name) const;

    std::deque<ItemObject> items;
    std::map<std::string, ItemAutoUpgrade> levelTables;
    std::deque<ReceiptObject> receipts;
    ReceiptObject easyLightsaberReceipt;
    // By item name: what the content builds each item's template from.
    std::map<std::string, ItemDesign, std::less<>> designs;
    // The bare hands of every fighter.
    WeaponDesign fists;

private:
    void ReadItems(const DataNode& root);
    void ReadItem(const DataNode& node, bool isElement);
    void ReadReceipts(const DataNode& root);
    void Check(const DataNode& root) const;
};

// Lets other data files name an item.
void ReadValue(const DataNode& node, const ItemObject*& item);
