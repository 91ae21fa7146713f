// Every archetype of the game. Currencies, categories and element progress come from
// data/items/archetypes.json; other topics add theirs as the game's data loads:
//
//     ItemsDatabase::Get().AddFile("data/skill_cards.json", {{"skill", ReadSkillContainer}});
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "game/items/inventory/inventory_item_archetype.h"

class DataNode;

class ItemsDatabase : public Object {
public:
    using Archetypes = std::vector<const InventoryItemArchetype*>;
    // By the member of "behaviours" that each reads. It adds its behaviour to the archetype.
    using BehaviourReaders = std::map<std::string, std::function<void(const DataNode&, InventoryItemArchetype&)>>;

    // The run's database.
    static ItemsDatabase& Get();

    void AddFile(std::string_view assetPath, const BehaviourReaders& extraKinds = {});
    // Throws DataError unless its name is new and its id is new and positive. Parents come first,
    // which is what keeps the hierarchy free of cycles.
    const InventoryItemArchetype* Add(InventoryItemArchetype archetype);

    // These two give null for a stranger.
    const InventoryItemArchetype* Find(std::string_view name) const;
    const InventoryItemArchetype* FindById(int archetypeId) const;
    // An unknown name throws.
    const InventoryItemArchetype* Named(std::string_view name) const;

    Archetypes All() const;
    // The archetype itself, then its descendants in the order added.
    Archetypes GetArchetypes(const InventoryItemArchetype* archetype, bool includeChildren, bool includeSelf) const;

private:
    std::vector<std::unique_ptr<InventoryItemArchetype>> archetypes;
};

// Lets other data files name an archetype.
void ReadValue(const DataNode& node, const InventoryItemArchetype*& archetype);
