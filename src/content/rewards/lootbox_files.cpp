/*
 * Reads data/lootboxes.json into a LootboxFiles on the first call of Lootboxes and returns that
 * same object from then on. Load reads the general settings and then each kind of lootbox through
 * ReadType, which passes its drops to ReadGenerator and its count tables to ReadTable. The rules
 * are checked right where the values are read, so that a mistake is reported against the node that
 * holds it. Item and model names are looked up during the load, so ItemsDatabase and Models must
 * be ready before the first call.
 */
#include "content/rewards/lootbox_files.h"

#include <set>

#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "engine/render/models.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"

namespace content {
namespace {

void ReadTable(const DataNode& node, CountTable& table) {
    float last = 0;
    for (const DataNode& entry : node.Items()) {
        CountChance item;
        entry.Require("count", item.count);
        entry.Require("chance", item.chance);
        // Each threshold must be strictly above the one before, since an equal one would give its
        // count no share at all.
        entry.Check(item.chance > last && item.chance <= 1, "thresholds rise above 0 and stay within 1");
        last = item.chance;
        table.push_back(item);
    }
    // Ending at exactly 1 leaves no gap at the top, so a draw between 0 and 1 has a count to land
    // on. An empty table fails here too.
    node.Check(!table.empty() && table.back().chance == 1, "a count table ends at 1");
}

// The slot popup lists what a lootbox may hold by the item's icon and its lootbox line.
bool ShowsInPopup(const InventoryItemArchetype& archetype) {
    return archetype.uiIcon != Sprite() && archetype.GetBehaviour<ItemLootboxInfoData>() != nullptr;
}

const InventoryItemArchetype* Archetype(const DataNode& node, std::string_view name) {
    const InventoryItemArchetype* archetype = ItemsDatabase::Get().Find(name);
    // This has to come before the next check, which reads through the pointer, and it relies on a
    // failed Check not returning.
    node.Check(archetype != nullptr, fmt::format("needs the item {}", name));
    node.Check(ShowsInPopup(*archetype), fmt::format("the item {} needs an icon and a lootbox line", name));
    return archetype;
}

// A generator is an object with a single member, whose name picks the kind and whose value holds
// the settings, as in {"keys": {"min": 1, "max": 3}}.
std::unique_ptr<LootboxDropGenerator> ReadGenerator(const DataNode& node) {
    const auto members = node.Members();
    node.Check(members.size() == 1, "a generator is one of money, gems, keys, element, perks or skills");
    // Both names refer into members, which therefore has to stay alive until the function returns.
    const auto& [kind, body] = members.front();
    if (kind == "money") {
        auto money = std::make_unique<LootboxMoneyGenerator>();
        money->archetype = Archetype(body, "Money");
        body.Require("factorMin", money->factorMin);
        body.Require("factorMax", money->factorMax);
        // Equal factors are allowed and give a fixed amount.
        body.Check(money->factorMin > 0 && money->factorMax >= money->factorMin,
                   "factors must be above 0 and in order");
        return money;
    }
    if (kind == "gems") {
        auto gems = std::make_unique<LootboxGemsGenerator>();
        gems->archetype = Archetype(body, "Gems");
        body.Require("curve", gems->gemsCountCurve);
        body.Read("minLevel", gems->minLevelForGenerate);
        body.Read("factor", gems->factor);
        return gems;
    }
    if (kind == "keys") {
        auto keys = std::make_unique<LootboxKeyGenerator>();
        keys->archetype = Archetype(body, "Keys");
        body.Require("min", keys->countMin);
        body.Require("max", keys->countMax);
        body.Check(keys->countMin >= 1 && keys->countMax >= keys->countMin, "keys from at least 1, in order");
        return keys;
    }
    if (kind == "element") {
        auto element = std::make_unique<LootboxElementGenerator>();
        element->archetype = Archetype(body, "ElementProgress");
        // The popup names the next element's own progress item.
        for (const InventoryItemArchetype* progress :
             ItemsDatabase::Get().GetArchetypes(element->archetype, true, false))
            body.Check(ShowsInPopup(*progress),
                       fmt::format("the item {} needs an icon and a lootbox line", progress->name));
        body.Require("multiplier", element->multiplier);
        return element;
    }
    if (kind == "perks") {
        auto perks = std::make_unique<LootboxPerkGenerator>();
        perks->archetype = Archetype(body, "Perks");
        ReadTable(body["count"], perks->countChances);
        return perks;
    }
    // Skills is the last kind left, so it is checked and not tested with an if: an unknown name
    // stops here. A new kind needs its own branch above and a place in both messages.
    node.Check(kind == "skills", "a generator is one of money, gems, keys, element, perks or skills");
    auto skills = std::make_unique<LootboxSkillGenerator>();
    skills->archetype = Archetype(body, "Skills");
    // Skills need two tables, one for how many different skills drop and one for the count, and
    // each must end at 1.
    ReadTable(body["different"], skills->differrentCountChances);
    ReadTable(body["count"], skills->countChances);
    return skills;
}

void ReadType(const DataNode& node, LootboxObject& type) {
    node.Require("id", type.id);
    node.Require("name", type.lootboxName);
    node.Require("model", type.model);
    // A lootbox is drawn from three models: for a model named box, box_base and box_lid must exist
    // as well.
    node.Check(Models::Has(type.model) && Models::Has(type.model + "_base") && Models::Has(type.model + "_lid"),
               "the model needs its _base and _lid too");
    node.Require("color", type.lootboxGraphicColor);
    node.Require("dropChance", type.dropChance);
    node.Require("openTime", type.openTime);
    // The upper limit is one second short of a day: 24 * 3600 - 1 = 86399.
    node.Check(type.openTime >= 1 && type.openTime <= 86399, "the opening time is 1 to 86399 seconds");
    node.Require("gemsOpenCost", type.gemsOpenCost);
    node.Check(type.gemsOpenCost >= 1, "opening for gems costs at least 1");
    node.Read("canOpenForRV", type.canOpenForRV);
    ReadTable(node["count"], type.itemsGenerator.countChances);
    for (const DataNode& always : node["always"].Items())
        type.itemsGenerator.alwaysGenerators.push_back(ReadGenerator(always));
    for (const DataNode& regular : node["regular"].Items())
        type.itemsGenerator.generators.push_back(ReadGenerator(regular));
    // Only the generators that always run count here; money among the regular ones does not meet
    // the rule. The cast gives null for the other kinds.
    const bool paysMoney = std::ranges::any_of(type.itemsGenerator.alwaysGenerators, [](const auto& generator) {
        return dynamic_cast<const LootboxMoneyGenerator*>(generator.get()) != nullptr;
    });
    node.Check(paysMoney, "every lootbox always pays money");
}

LootboxFiles Load() {
    LootboxFiles files;
    ReadData("data/lootboxes.json", [&](const DataNode& root) {
        root.Require("slots", files.slots);
        root.Check(files.slots >= 1, "at least one slot");
        // The boost length must be read before the kinds, because the loop below sorts them by it.
        root.Read("boostSeconds", files.boostSeconds);
        root.Read("boostCooldown", files.boostCooldown);
        for (const DataNode& entry : root["gemRewards"].Items()) {
            LootboxFiles::GemReward reward;
            entry.Require("level", reward.level);
            entry.Require("gems", reward.gems);
            entry.Check(reward.gems >= 1, "at least one gem");
            files.gemRewards.push_back(reward);
        }
        std::set<int> ids;
        bool quickVideo = false, longVideo = false;
        for (const DataNode& node : root["types"].Items()) {
            // The entry is made in the list and filled in place. The reference taken next holds
            // only until another entry is added, so it must not be kept beyond this pass.
            ReadType(node, files.types.emplace_back());
            const LootboxObject& type = files.types.back();
            // The insert reports false for an id already seen, which is how a duplicate is caught.
            node.Check(type.id != 0 && ids.insert(type.id).second, "ids are unique and not 0");
            // With a boost of 1800 seconds, a kind that opens in 900 counts as quick and one that
            // takes 7200 as long; exactly 1800 is still quick. Kinds that a video cannot open
            // count for neither.
            quickVideo = quickVideo || (type.canOpenForRV && type.openTime <= files.boostSeconds);
            longVideo = longVideo || (type.canOpenForRV && type.openTime > files.boostSeconds);
        }
        root.Check(quickVideo && longVideo, "one kind that a video opens at once, and one that videos only speed up");
        root.Require("firstLootbox", files.firstLootbox);
        // This can be checked only after the loop, when the ids of all kinds are known.
        root.Check(ids.contains(files.firstLootbox), "the first lootbox is one of the kinds");
    });
    return files;
}

}  // namespace

const LootboxFiles& Lootboxes() {
    auto& loaded = PerRun<std::optional<LootboxFiles>>();
    // The file is read only while the slot is empty, so later calls cost no more than this test.
    if (!loaded) loaded = Load();
    return *loaded;
}

}  // namespace content
