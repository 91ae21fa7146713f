/*
 * Reads lootbox configurations from JSON, writes them back, and picks counts from their chance
 * tables. FromJson and ToJson mirror each other member by member, so a new member has to be added
 * to both. The form reaches only the count tables, since the other keys are spelled alike in the
 * save and the remote block. An absent optional block is written as null and null is read as
 * absent, so a saved configuration comes back with the same blocks.
 */
#include "game/rewards/lootboxes/lootbox_config.h"

#include <algorithm>

#include "engine/base/json.h"

namespace {

using Form = LootboxConfig::Form;

// Treats an explicit null like a missing key, which lets the nulls written by ToJson come back as
// empty optionals.
const Json* Member(const Json& json, std::string_view key) {
    const Json* member = json.Find(key);
    return member && !member->IsNull() ? member : nullptr;
}

// Assigns the field only when the member is there, so the value it already holds serves as the
// default. Assigning to an optional field also engages it, even when the block that was read is an
// empty object.
template <class T, class Read>
void ReadInto(const Json& json, std::string_view key, T& field, Read read) {
    if (const Json* member = Member(json, key)) field = read(*member);
}

int Int(const Json& json) { return json.AsInt(); }
float Float(const Json& json) { return json.AsFloat(); }

// Entries keep their order from the JSON; sorting is left to RollCount. An entry that lacks its
// count or chance gets 0 for it.
CountTable TableFromJson(const Json& json, Form form) {
    const bool saved = form == Form::Saved;
    CountTable table;
    for (const Json& entry : json.Items()) {
        CountChance item;
        ReadInto(entry, saved ? "Count" : "count", item.count, Int);
        ReadInto(entry, saved ? "Chance" : "chance", item.chance, Float);
        table.push_back(item);
    }
    return table;
}

// No table gives null and an empty table gives an empty array, so the two remain distinct when
// read back.
Json TableToJson(const std::optional<CountTable>& table, Form form) {
    if (!table) return nullptr;
    Json::Array items;
    for (const CountChance& entry : *table)
        items.push_back(form == Form::Saved ? Json::MakeObject({{"Chance", entry.chance}, {"Count", entry.count}})
                                            : Json::MakeObject({{"count", entry.count}, {"chance", entry.chance}}));
    return items;
}

template <class Block, class Write>
Json BlockToJson(const std::optional<Block>& block, Write write) {
    return block ? write(*block) : Json(nullptr);
}

}  // namespace

int RollCount(const CountTable& table, float roll, bool orEqual, int fallback) {
    for (const CountChance& entry : SortedByChance(table))
        if (entry.chance > roll || (orEqual && Approximately(entry.chance, roll))) return entry.count;
    return fallback;
}

// Sorts its own copy and leaves the caller's order alone. The sort is stable, so of several
// entries with equal chances the one listed first is the one RollCount picks.
CountTable SortedByChance(CountTable table) {
    std::ranges::stable_sort(table, {}, &CountChance::chance);
    return table;
}

// A list of another length stays in lootboxColor and is written back unchanged; it just yields no
// colour here.
std::optional<Color> LootboxConfig::LootboxColor() const {
    if (lootboxColor.size() != 4) return std::nullopt;
    return Color{lootboxColor[0], lootboxColor[1], lootboxColor[2], lootboxColor[3]};
}

// Starts from a default configuration and overwrites what the JSON holds. Nested blocks do the
// same with their own defaults: a moneyConfig with just a factorMax of 2 keeps its factorMin of 1.
LootboxConfig LootboxConfig::FromJson(const Json& json, Form form) {
    LootboxConfig config;
    const auto table = [form](const Json& member) { return TableFromJson(member, form); };
    ReadInto(json, "lootboxID", config.lootboxID, Int);
    ReadInto(json, "lootboxName", config.lootboxName, [](const Json& j) { return j.AsString(); });
    ReadInto(json, "lootboxColor", config.lootboxColor, [](const Json& j) {
        std::vector<float> channels;
        for (const Json& channel : j.Items()) channels.push_back(channel.AsFloat());
        return channels;
    });
    ReadInto(json, "dropChance", config.dropChance, Float);
    ReadInto(json, "openTime", config.openTime, Int);
    ReadInto(json, "gemsOpenCost", config.gemsOpenCost, Int);
    ReadInto(json, "canOpenForRV", config.canOpenForRV, [](const Json& j) { return j.AsBool(); });
    ReadInto(json, "itemsCount", config.itemsCount, table);
    ReadInto(json, "moneyConfig", config.moneyConfig, [](const Json& j) {
        LootboxMoneyConfig block;
        ReadInto(j, "factorMin", block.factorMin, Float);
        ReadInto(j, "factorMax", block.factorMax, Float);
        return block;
    });
    ReadInto(json, "gemsConfig", config.gemsConfig, [](const Json& j) {
        LootboxGemsConfig block;
        ReadInto(j, "minLevelForGenerate", block.minLevelForGenerate, Int);
        ReadInto(j, "factor", block.factor, Float);
        return block;
    });
    ReadInto(json, "perksConfig", config.perksConfig, [&](const Json& j) {
        LootboxPerkConfig block;
        ReadInto(j, "perksCount", block.perksCount, table);
        return block;
    });
    ReadInto(json, "elementConfig", config.elementConfig, [](const Json& j) {
        LootboxElementConfig block;
        ReadInto(j, "multiplier", block.multiplier, Float);
        return block;
    });
    ReadInto(json, "skillsConfig", config.skillsConfig, [&](const Json& j) {
        LootboxSkillsConfig block;
        ReadInto(j, "differrentCountChances", block.differrentCountChances, table);
        ReadInto(j, "countChances", block.countChances, table);
        return block;
    });
    ReadInto(json, "keysConfig", config.keysConfig, [](const Json& j) {
        LootboxKeyConfig block;
        ReadInto(j, "min", block.min, Int);
        ReadInto(j, "max", block.max, Int);
        return block;
    });
    return config;
}

// Writes members that are at their defaults too, so a lootbox saved today keeps its values even if
// the defaults in the struct change later.
Json LootboxConfig::ToJson(Form form) const {
    Json::Array color;
    for (float channel : lootboxColor) color.push_back(channel);
    return Json::MakeObject({
        {"lootboxID", lootboxID},
        {"lootboxName", lootboxName},
        {"lootboxColor", color},
        {"dropChance", dropChance},
        {"openTime", openTime},
        {"gemsOpenCost", gemsOpenCost},
        {"canOpenForRV", canOpenForRV},
        {"itemsCount", TableToJson(itemsCount, form)},
        {"moneyConfig",
         BlockToJson(moneyConfig,
                     [](const auto& b) {
                         return Json::MakeObject({{"factorMin", b.factorMin}, {"factorMax", b.factorMax}});
                     })},
        {"gemsConfig",
         BlockToJson(
             gemsConfig,
             [](const auto& b) {
                 return Json::MakeObject({{"minLevelForGenerate", b.minLevelForGenerate}, {"factor", b.factor}});
             })},
        {"perksConfig", BlockToJson(perksConfig,
                                    [form](const auto& b) {
                                        return Json::MakeObject({{"perksCount", TableToJson(b.perksCount, form)}});
                                    })},
        {"elementConfig", BlockToJson(elementConfig,
                                      [](const auto& b) {
                                          return Json::MakeObject({{"multiplier", b.multiplier}});
                                      })},
        {"skillsConfig", BlockToJson(skillsConfig,
                                     [form](const auto& b) {
                                         return Json::MakeObject(
                                             {{"differrentCountChances", TableToJson(b.differrentCountChances, form)},
                                              {"countChances", TableToJson(b.countChances, form)}});
                                     })},
        {"keysConfig", BlockToJson(keysConfig,
                                   [](const auto& b) {
                                       return Json::MakeObject({{"min", b.min}, {"max", b.max}});
                                   })},
    });
}
