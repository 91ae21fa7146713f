/*
 * Holds the player's items as a list of shared entries, reports what comes and goes through two
 * events, and stores the list as text in the preferences. An added item takes one of three paths:
 * a convertible one is handed to its behaviour and not listed, a stackable one joins the first
 * entry of its archetype, and the rest are listed as they are. Load reads the text back through
 * Parse and can turn to the backup when entries are lost.
 */
#include "game/items/inventory/inventory.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"

void Inventory::AddItem(Entry item) {
    const InventoryItemArchetype* archetype = item->archetype;
    // Has to come before the item is listed, or First would find it. A kind whose last entry was
    // removed counts as absent and is judged again.
    if (!First(archetype)) {
        const IItemNewInfo* info = archetype->GetBehaviour<IItemNewInfo>();
        archetype->isNew = info ? info->CanBeNew() : true;
    }
    if (IItemConvertable* convertable = archetype->GetBehaviour<IItemConvertable>()) {
        convertable->Convert(*item);
    } else if (archetype->stackType == InventoryItemArchetype::StackType::STACKABLE) {
        // A copy, never the caller's object: that may be a level's reward or designer data, which
        // would otherwise grow with everything stacked on it later.
        if (const Entry& stack = First(archetype)) stack->count += item->count;
        else items.push_back(std::make_shared<InventoryItem>(*item));
    } else {
        // The list shares the caller's object here, so later changes to that object show in the
        // inventory.
        items.push_back(item);
    }
    // Listeners get the object that was passed in, not the stack: adding 3 to a stack of 5 reports
    // 3.
    OnItemAdded(item, item->count);
}

void Inventory::AddItem(const InventoryItemArchetype* archetype, int count) {
    AddItem(std::make_shared<InventoryItem>(archetype, count));
}

bool Inventory::RemoveItem(const InventoryItemArchetype* archetype, int count) {
    // A shared pointer of its own, which keeps the entry alive for the event after the list has
    // dropped it. From a stack of 5, taking 5 erases the entry and taking 6 changes nothing.
    const Entry entry = First(archetype);
    if (!entry || entry->count < count) return false;
    entry->count -= count;
    if (entry->count == 0) std::erase(items, entry);
    OnItemRemoved(entry, count);
    return true;
}

// Finds this very object, since shared pointers compare by address. It is taken by value so that
// it outlives the erase even if the caller passed an element of Items().
bool Inventory::RemoveItem(Entry item) {
    const auto found = std::ranges::find(items, item);
    if (found == items.end()) return false;
    items.erase(found);
    OnItemRemoved(item, item->count);
    return true;
}

bool Inventory::HasItem(const Entry& item) const { return std::ranges::find(items, item) != items.end(); }

int Inventory::GetItemsCount(const InventoryItemArchetype* archetype) const {
    // Asked first, because AddItem lists no entry for a convertible kind.
    if (const IItemConvertable* convertable = archetype->GetBehaviour<IItemConvertable>())
        return convertable->GetCount();
    if (archetype->stackType == InventoryItemArchetype::StackType::STACKABLE) {
        const Entry entry = First(archetype);
        return entry ? entry->count : 0;
    }
    return static_cast<int>(std::ranges::count_if(items, [&](const Entry& e) { return e->archetype == archetype; }));
}

std::vector<Inventory::Entry> Inventory::GetItemsByArchetype(const InventoryItemArchetype* archetype,
                                                             bool includeChildren, bool includeSelf) const {
    std::vector<Entry> found;
    if (includeSelf)
        for (const Entry& entry : items)
            if (entry->archetype == archetype) found.push_back(entry);
    if (includeChildren)
        for (const Entry& entry : items)
            if (entry->archetype->IsChildOf(archetype)) found.push_back(entry);
    return found;
}

void Inventory::Save() const {
    Json::Array data;
    // Each entry becomes one string in the "Data" array, which is the form that Parse expects.
    for (const Entry& entry : items)
        if (entry && entry->archetype) data.emplace_back(entry->ToString());
    const Json record = Json::MakeObject({{"Data", Json(std::move(data))}});
    Prefs::SetString(kInventoryKey, record.Dump());
    if (Application::IsDevelopmentBuild()) Log::Info("Inventory saved. Data: {}", record.Dump(2));
}

// What a saved text holds: none where it can't be read at all.
std::optional<Inventory::Loaded> Inventory::Parse(const std::string& text, std::string& problem) const {
    // An exception while the strings are gathered fails the whole text. Past that point, a record
    // that gives no entry costs only itself and sets lostSome.
    std::vector<std::string> records;
    try {
        const Json saved = Json::Parse(text);
        for (const Json& record : saved["Data"].Items()) records.push_back(record.AsString());
    } catch (const std::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
    Loaded loaded;
    for (const std::string& record : records) {
        // An empty record is skipped without counting as a loss.
        if (record.empty()) continue;
        if (Entry entry = InventoryItem::FromString(record, itemsDatabase)) loaded.entries.push_back(std::move(entry));
        else loaded.lostSome = true;
    }
    if (loaded.lostSome) problem = "some of its entries can't be";
    return loaded;
}

void Inventory::Load() {
    if (!Prefs::HasKey(kInventoryKey)) return;
    const std::string text = Prefs::GetString(kInventoryKey);
    if (Application::IsDevelopmentBuild()) Log::Info("Loading inventory. Data: {}", text);
    if (text.empty()) {
        Log::Warning("The saved inventory is empty");
        return;
    }
    std::string problem;
    std::optional<Loaded> loaded = Parse(text, problem);
    if (!loaded || loaded->lostSome) {
        // The next save leaves out what can't be read, so the text as it was is set aside first.
        Prefs::KeepUnreadable(kInventoryKey);
        std::string ignored;
        const std::optional<std::string> backup = Prefs::BackupOf(kInventoryKey);
        std::optional<Loaded> fromBackup = backup ? Parse(*backup, ignored) : std::nullopt;
        // The backup is used only if it reads without loss. Otherwise a partly readable save goes
        // on with what it has: with one of three entries unreadable and no whole backup, two are
        // loaded.
        if (fromBackup && !fromBackup->lostSome) {
            Log::Warning("The saved inventory can't be read ({}); it is taken from the backup", problem);
            // Brings the store back in step with the entries about to be loaded.
            Prefs::SetString(kInventoryKey, *backup);
            loaded = std::move(fromBackup);
        } else if (!loaded) {
            // What the player had stays; the damaged text is left in the store until the next save.
            Log::Error("The saved inventory can't be read ({}); it is kept as it was", problem);
            return;
        }
    }
    // A save without entries leaves the list in memory alone instead of clearing it.
    if (loaded->entries.empty()) return;
    // Replaces the whole list without raising OnItemAdded, so listeners hear nothing of loaded
    // items.
    items = std::move(loaded->entries);
    if (Application::IsDevelopmentBuild()) Log::Info("Inventory loaded.");
}

Inventory::Entry Inventory::First(const InventoryItemArchetype* archetype) const {
    for (const Entry& entry : items)
        if (entry->archetype == archetype) return entry;
    return nullptr;
}
