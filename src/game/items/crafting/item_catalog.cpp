/*
 * Reads the level tables, items and recipes of the board from two JSON files and checks them
 * against each other. The order matters: items look up level tables by name, and recipes look up
 * items by name, so each must be stored before it is named. Elements are also appended to
 * ElementsProgression, in file order, which is the order they unlock. Items, recipes and progress
 * entries refer to one another by plain pointers into the catalogue's containers, so loaded
 * entries must not be removed or moved.
 */
#include "game/items/crafting/item_catalog.h"

#include <algorithm>

#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "game/items/crafting/elements_progression.h"

// Found by argument lookup from the data reader, so these two stand outside any namespace.
static void ReadValue(const DataNode& node, UpgradeLevel& level) {
    node.Require("damageBonus", level.damageBonusPercent);
    node.Require("rimColor", level.rimColor);
    node.Read("rimMin", level.rimMin);
    node.Read("rimMax", level.rimMax);
    node.Require("trailColors", level.trailColors);
    // An omitted rim bound keeps its default and is still compared: rimMin 3 without rimMax fails,
    // because rimMax is then 2.
    node.Check(level.damageBonusPercent >= 0, "a damage bonus can't be below 0");
    node.Check(level.rimMin <= level.rimMax, "rimMin can't be above rimMax");
    node.Check(!level.trailColors.empty(), "a level needs its trail colours");
}

static void ReadValue(const DataNode& node, ReceiptObject& receipt) {
    const std::vector<DataNode> inputs = node["of"].Items();
    node.Check(inputs.size() == 2, "a recipe is of two items");
    // Both inputs are resolved to catalogue items by name. The same item may stand on both sides,
    // which is how a recipe for two equal elements is written.
    ReadValue(inputs[0], receipt.item1);
    ReadValue(inputs[1], receipt.item2);
    node.Require("makes", receipt.result);
    node.Read("bad", receipt.badResult);
}

ItemCatalog& ItemCatalog::Get() { return PerRun<ItemCatalog>(); }

const ItemObject* ItemCatalog::Find(std::string_view name) const {
    for (const ItemObject& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

const ItemObject* ItemCatalog::Named(std::string_view name) const {
    if (const ItemObject* found = Find(name)) return found;
    throw DataError(fmt::format("There is no board item called {}", name));
}

void ItemCatalog::Load() {
    // Items present mean the data is already loaded. Reading again would append the elements to
    // the progression a second time.
    if (!items.empty()) return;
    ReadData("data/items/board_items.json", [this](const DataNode& root) { ReadItems(root); });
    // Item names in recipes are resolved through Get(), not through this object, so Load has to
    // run on the instance that Get() returns.
    ReadData("data/items/recipes.json", [this](const DataNode& root) {
        ReadReceipts(root);
        Check(root);
    });
}

void ItemCatalog::ReadItems(const DataNode& root) {
    for (const auto& [name, table] : root["levelTables"].Members()) {
        // Items keep a pointer to their table. A map's entries stay in place as others are added,
        // so those pointers hold while the rest is read.
        ItemAutoUpgrade& levels = levelTables[name];
        ReadValue(table, levels.upgradeLevels);
        table.Check(!levels.upgradeLevels.empty(), "a level table needs at least one level");
        // Copies that were never merged have no level record, so level 0 must not differ from them.
        table.Check(levels.upgradeLevels.front().damageBonusPercent == 0, "the first level's damageBonus must be 0");
    }
    root.Require("fists", fists);
    root["fists"].Check(fists.persistent, "fists stay on their owner when he falls: persistent must be true");
    for (const DataNode& node : root["elements"].Items()) ReadItem(node, true);
    for (const DataNode& node : root["items"].Items()) ReadItem(node, false);
}

void ItemCatalog::ReadItem(const DataNode& node, bool isElement) {
    ItemObject item;
    node.Require("name", item.name);
    // Names must be unique because designs is keyed by them: emplace keeps the first entry, so a
    // second item would silently share the earlier one's design.
    node.Check(!Find(item.name), "there is already an item called " + item.name);
    node.Require("itemName", item.itemName);
    node.Read("rarity", item.rarity);
    ItemDesign design;
    node.Require("model", design.model);
    node.Read("cellScale", design.cellScale);
    node.Read("tileOffset", design.tileOffset);
    node.Check(design.cellScale > 0, "cellScale must be above 0");
    if (const auto levels = node.Find("levels")) {
        const auto tableName = levels->As<std::string>();
        const auto table = levelTables.find(tableName);
        levels->Check(table != levelTables.end(), "there is no level table called " + tableName);
        item.autoUpgrade = true;
        item.itemAutoUpgrade = &table->second;
    }
    node.Read("weapon", design.weapon);
    node.Read("magnet", design.magnet);
    if (const auto medkit = node.Find("medkit")) {
        medkit->Require("heals", design.medkitShare);
        medkit->Read("effect", design.medkitEffect);
        medkit->Check(design.medkitShare > 0 && design.medkitShare <= 1, "a medkit heals a share above 0, at most 1");
    }
    node.Check(!design.magnet || design.weapon, "a magnet is also a weapon, for when there is nothing to pull");
    // Derived, not read from the data: a weapon or a medkit makes an item equipable. A magnet
    // needs no mention, as the check above demands a weapon with it.
    item.equipable = design.weapon || design.medkitShare > 0;
    node.Check(!isElement || !item.equipable, "an element can't be handed to anyone");
    item.icon = Sprite("model:" + design.model);

    // Appending to a deque leaves references to its elements valid, so the pointers taken here and
    // by recipes survive later items. A vector would break them when it grew. From here on the
    // name comes from added, since item has been moved from.
    const ItemObject& added = items.emplace_back(std::move(item));
    designs.emplace(added.name, std::move(design));
    if (!isElement) return;
    // This reference is good only until the next element is appended, since elementsInfos is a
    // vector.
    ElementProgressionInfo& info = ElementsProgression::Instance().elementsInfos.emplace_back();
    info.element = &added;
    node.Read("progressPerLevel", info.progressPerLevel);
    node.Read("dropRate", info.dropRate);
    node.Read("alwaysAvailable", info.isAvailableAlways);
    node.Check(info.progressPerLevel > 0, "progressPerLevel must be above 0, or the element never unlocks");
    node.Check(info.dropRate > 0, "dropRate must be above 0");
}

void ItemCatalog::ReadReceipts(const DataNode& root) {
    for (const DataNode& node : root["recipes"].Items()) {
        ReceiptObject receipt = node.As<ReceiptObject>();
        // Compared with the recipes read so far, so of two that clash the later one is reported.
        for (const ReceiptObject& earlier : receipts)
            node.Check(!earlier.IsResultFrom(receipt.item1, receipt.item2),
                       "an earlier recipe takes the same two items, so this one would never be used");
        receipts.push_back(receipt);
    }
    // Kept out of the receipts list, so the loop above does not cover it; Check compares it with
    // the list afterwards.
    root.Require("easyRecipe", easyLightsaberReceipt);
}

// Rules that span several entries wait until here, when the items, progression and recipes are
// complete. The root node is passed in again so that a failure is reported at the recipe
// concerned.
void ItemCatalog::Check(const DataNode& root) const {
    const ElementsProgression& elements = ElementsProgression::Instance();
    auto checkRecipe = [&](const DataNode& node, const ReceiptObject& receipt) {
        for (const ItemObject* input : {receipt.item1, receipt.item2})
            node.Check(input->equipable || elements.FindProgression(input),
                       input->name + " is neither an element nor equipable");
        // The find can't miss: a result is resolved from items, and ReadItem stores a design under
        // the same name for each item it adds.
        const ItemDesign& result = designs.find(receipt.result->name)->second;
        node.Check(result.weapon.has_value(), receipt.result->name + " can't be fought with, so the board could jam");
        // A merge makes its result at the higher input's level, or one above for equal copies that
        // can still climb, so the result needs a table to hold that level. Four levels are indexes
        // 0 to 3: a level 2 copy can still climb, a level 3 copy can't.
        node.Check(receipt.result->itemAutoUpgrade && receipt.result->itemAutoUpgrade->upgradeLevels.size() == 4,
                   receipt.result->name + " is made by merging, so it needs a level table of four levels");
    };
    // ReadReceipts pushed one recipe per node in this same order, so index i names the same recipe
    // in both lists.
    const std::vector<DataNode> nodes = root["recipes"].Items();
    for (size_t i = 0; i < receipts.size(); ++i) checkRecipe(nodes[i], receipts[i]);
    checkRecipe(root["easyRecipe"], easyLightsaberReceipt);
    for (const ReceiptObject& receipt : receipts)
        root["easyRecipe"].Check(!receipt.IsResultFrom(easyLightsaberReceipt.item1, easyLightsaberReceipt.item2),
                                 "a recipe in the list takes the same two items, so this one would never be used");

    const auto& infos = elements.elementsInfos;
    root.Check(std::ranges::count_if(infos, [](const auto& info) { return info.isAvailableAlways; }) >= 2,
               "at least two elements must be open from the start");
    // The pairs include an element with itself: A and B give AA, AB, BA and BB. Adding an element
    // therefore calls for a recipe with each existing one and one with its own copy. The easy
    // recipe is not in receipts and does not count here.
    for (const auto& a : infos)
        for (const auto& b : infos)
            root.Check(
                std::ranges::any_of(receipts, [&](const auto& r) { return r.IsResultFrom(a.element, b.element); }),
                fmt::format("{} and {} make nothing: every pair of elements needs a recipe", a.element->name,
                            b.element->name));
}

void ReadValue(const DataNode& node, const ItemObject*& item) {
    const auto name = node.As<std::string>();
    // Only items already read can be found, so data that names an item must be read after the
    // catalogue's items. The pointer stays owned by the catalogue.
    item = ItemCatalog::Get().Find(name);
    node.Check(item != nullptr, "there is no board item called " + name);
}
