/*
 * Builds item archetypes from data files and answers lookups by name, id or ancestry. AddFile
 * fills one archetype per node, lets a reader chosen by the behaviour's name attach each
 * behaviour, then passes the result to Add, which checks it and takes ownership. Files must load
 * in order of dependence, because a parent is looked up among the archetypes already added.
 * Lookups scan the list from the front and hand out pointers into it.
 */
#include "game/items/inventory/items_database.h"

#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/item_behaviours.h"

namespace {

void ReadCard(const DataNode& node, InventoryItemArchetype& archetype) {
    auto& card = archetype.AddBehaviour<ItemCardData>();
    node.Require("itemName", card.itemName);
    node.Read("iconType", card.iconType);
    node.Read("cardIcon", card.cardIcon);
    node.Read("cardColor", card.cardColor);
    // The background takes the card's own colour first, so this must stay after cardColor is read
    // and before backgroundColor may replace it.
    card.CardBackgroundColor = card.cardColor;
    node.Read("backgroundColor", card.CardBackgroundColor);
    node.Read("cardsPack", card.cardsPack);
    node.Read("customProgressFormat", card.customProgressFormat);
}

void ReadDropChance(const DataNode& node, InventoryItemArchetype& archetype) {
    auto& drop = archetype.AddBehaviour<ItemDropChance>();
    // The node is itself the number, not an object with members.
    ReadValue(node, drop.dropChance);
    node.Check(drop.dropChance >= 0, "a drop chance is a weight of 0 or more");
}

void ReadLootboxInfo(const DataNode& node, InventoryItemArchetype& archetype) {
    auto& info = archetype.AddBehaviour<ItemLootboxInfoData>();
    node.Read("title", info.title);
    node.Read("amountFormat", info.amountFormat);
}

void ReadMoney(const DataNode& node, InventoryItemArchetype& archetype) {
    node.Check(node.IsObject() && node.Members().empty(), "money converts with no settings: {}");
    archetype.AddBehaviour<ItemMoneyConvert>();
}

void ReadElementProgress(const DataNode& node, InventoryItemArchetype& archetype) {
    auto& convert = archetype.AddBehaviour<ItemElementProgressConvert>();
    ReadValue(node, convert.itemObject);
    // ItemElementProgressConvert::Convert throws if its item has no progression, so such an item
    // is refused here, while the data loads. The elements must therefore be known before this file
    // is read.
    node.Check(ElementsProgression::Instance().FindProgression(convert.itemObject) != nullptr,
               "element progress needs an element");
}

const ItemsDatabase::BehaviourReaders kOwnKinds = {
    {"card", ReadCard},   {"dropChance", ReadDropChance},           {"lootboxInfo", ReadLootboxInfo},
    {"money", ReadMoney}, {"elementProgress", ReadElementProgress},
};

}  // namespace

ItemsDatabase& ItemsDatabase::Get() { return PerRun<ItemsDatabase>(); }

void ItemsDatabase::AddFile(std::string_view assetPath, const BehaviourReaders& extraKinds) {
    ReadData(assetPath, [&](const DataNode& root) {
        for (const DataNode& node : root["archetypes"].Items()) {
            // Filled as a local and added only at the end, so an archetype can't find itself when
            // its parents are looked up.
            InventoryItemArchetype archetype;
            node.Require("name", archetype.name);
            node.Require("id", archetype.archetypeId);
            node.Read("stack", archetype.stackType);
            node.Read("abstract", archetype.isAbstract);
            node.Read("cannotBeNew", archetype.cannotBeNew);
            node.Read("icon", archetype.uiIcon);
            if (const auto parents = node.Find("parents")) {
                for (const DataNode& parent : parents->Items()) {
                    const InventoryItemArchetype* found = Find(parent.As<std::string>());
                    parent.Check(found != nullptr, "no archetype of that name comes before this one");
                    archetype.parentArchetypes.push_back(found);
                }
            }
            if (const auto behaviours = node.Find("behaviours")) {
                for (const auto& [kind, settings] : behaviours->Members()) {
                    // The kinds above are searched first, so an entry of extraKinds can't replace
                    // one of them.
                    auto reader = kOwnKinds.find(kind);
                    if (reader == kOwnKinds.end()) reader = extraKinds.find(kind);
                    if (reader == extraKinds.end()) settings.Fail("no behaviour is called " + kind);
                    reader->second(settings, archetype);
                }
            }
            // Add knows nothing of the file, so its error is raised again through the node being
            // read.
            try {
                Add(std::move(archetype));
            } catch (const DataError& error) {
                node.Fail(error.what());
            }
        }
    });
}

const InventoryItemArchetype* ItemsDatabase::Add(InventoryItemArchetype archetype) {
    // This also catches the default of -1, left when no id was ever set.
    if (archetype.archetypeId <= 0) throw DataError("an archetype's id must be above 0");
    if (Find(archetype.name)) throw DataError("there is already an archetype called " + archetype.name);
    if (FindById(archetype.archetypeId))
        throw DataError(fmt::format("the id {} is taken already", archetype.archetypeId));
    // Each archetype has its own allocation, so the pointers given out, parent links included,
    // stay valid when the vector grows.
    return archetypes.emplace_back(std::make_unique<InventoryItemArchetype>(std::move(archetype))).get();
}

const InventoryItemArchetype* ItemsDatabase::Find(std::string_view name) const {
    for (const auto& archetype : archetypes)
        if (archetype->name == name) return archetype.get();
    return nullptr;
}

const InventoryItemArchetype* ItemsDatabase::FindById(int archetypeId) const {
    for (const auto& archetype : archetypes)
        if (archetype->archetypeId == archetypeId) return archetype.get();
    return nullptr;
}

const InventoryItemArchetype* ItemsDatabase::Named(std::string_view name) const {
    if (const InventoryItemArchetype* found = Find(name)) return found;
    throw DataError(fmt::format("There is no item archetype called {}", name));
}

ItemsDatabase::Archetypes ItemsDatabase::All() const {
    Archetypes all;
    for (const auto& archetype : archetypes) all.push_back(archetype.get());
    return all;
}

// With a category A, its child B and B's child C, asking for A with both flags gives A, B, C;
// without includeSelf it gives B, C. An archetype that reaches A through several parents is still
// listed once, since IsChildOf is asked once for each.
ItemsDatabase::Archetypes ItemsDatabase::GetArchetypes(const InventoryItemArchetype* archetype, bool includeChildren,
                                                       bool includeSelf) const {
    Archetypes found;
    if (includeSelf)
        for (const auto& each : archetypes)
            if (each.get() == archetype) found.push_back(each.get());
    if (includeChildren)
        for (const auto& each : archetypes)
            if (each->IsChildOf(archetype)) found.push_back(each.get());
    return found;
}

// The name is resolved at once, so the archetype must be in the run's database before the data
// that names it is read.
void ReadValue(const DataNode& node, const InventoryItemArchetype*& archetype) {
    const auto name = node.As<std::string>();
    archetype = ItemsDatabase::Get().Find(name);
    node.Check(archetype != nullptr, "there is no item archetype called " + name);
}
