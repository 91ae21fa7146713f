/*
 * Turns inventory entries into JSON records and back, storing the archetype only by its id, which
 * FromString resolves through the ItemsDatabase.
 */
#include "game/items/inventory/inventory_item.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/items/inventory/items_database.h"

std::string InventoryItem::ToString() const {
    // An entry without an archetype gets the id -1. ItemsDatabase::Add accepts only ids above 0,
    // so FromString drops such a record with an error.
    return Json::MakeObject({{"Count", count}, {"ArchetypeId", archetype ? archetype->archetypeId : -1}}).Dump();
}

std::shared_ptr<InventoryItem> InventoryItem::FromString(std::string_view data, const ItemsDatabase& database) {
    try {
        const Json record = Json::Parse(data);
        const int archetypeId = record["ArchetypeId"].AsInt();
        const InventoryItemArchetype* archetype = database.FindById(archetypeId);
        if (!archetype) {
            Log::Error("No inventory archetype has the id {}; the entry {} is dropped", archetypeId, data);
            return nullptr;
        }
        return std::make_shared<InventoryItem>(archetype, record["Count"].AsInt());
    } catch (const std::exception& error) {
        Log::Error("An inventory entry can't be read ({}): {}", error.what(), data);
        return nullptr;
    }
}
