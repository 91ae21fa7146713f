/*
 * Moves lootbox settings between the type templates, configuration records and JSON text.
 * ApplyRemoteText parses a text into records and passes them to Setup, which keeps them as the
 * current ones; GetConfig by id looks there first and then at the templates. The static GetConfig
 * and the single-lootbox Setup are the two directions between a template and a record, so a new
 * setting has to be added to both.
 */
#include "game/rewards/lootboxes/lootbox_object.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace {

// A remote block comes from outside: what would stall or break play is made harmless here.
LootboxConfig Sanitised(LootboxConfig config) {
    // The checks only log, and the record is returned as it came. An upside-down key range is
    // settled later, in LootboxKeyGenerator::Generate.
    if (config.keysConfig && config.keysConfig->max < config.keysConfig->min) {
        Log::Warning("Lootbox {}: keys from {} to {}: only the minimum is given", config.lootboxID,
                     config.keysConfig->min, config.keysConfig->max);
    }
    if (config.openTime <= 0) Log::Warning("Lootbox {} has no opening time", config.lootboxID);
    if (!config.lootboxColor.empty() && config.lootboxColor.size() != 4)
        Log::Warning("Lootbox {} has a colour of {} numbers, not 4", config.lootboxID, config.lootboxColor.size());
    return config;
}

}  // namespace

LootboxConfigPtr LootboxConfigSetupper::GetConfig(int id) const {
    if (currentConfigs) {
        const auto entry = std::ranges::find_if(*currentConfigs, [id](const auto& c) { return c->lootboxID == id; });
        if (entry != currentConfigs->end()) return *entry;
    }
    if (lootboxes) {
        const auto type = std::ranges::find(*lootboxes, id, &LootboxObject::id);
        // This is a new record built from the template at this moment; later changes to the
        // template don't reach it.
        if (type != lootboxes->end()) return std::make_shared<LootboxConfig>(GetConfig(*type));
    }
    Log::Error("Lootbox with ID {} is not found", id);
    // An unknown id gives null, so a caller has to check before using the result.
    return nullptr;
}

LootboxConfig LootboxConfigSetupper::GetConfig(const LootboxObject& lootbox) {
    LootboxConfig config;
    config.lootboxID = lootbox.id;
    config.lootboxName = lootbox.lootboxName;
    const Color c = lootbox.lootboxGraphicColor;
    config.lootboxColor = {c.r, c.g, c.b, c.a};
    config.dropChance = lootbox.dropChance;
    config.openTime = lootbox.openTime;
    config.gemsOpenCost = lootbox.gemsOpenCost;
    config.canOpenForRV = lootbox.canOpenForRV;
    config.itemsCount = lootbox.itemsGenerator.countChances;
    // Each generator writes the block of its own kind, so of two generators of one kind in a
    // lootbox, the later one's settings are kept.
    for (const LootboxDropGenerator* generator : lootbox.itemsGenerator.All()) generator->GetConfig(config);
    return config;
}

// A soft setup leaves the drop chance, gem cost, video option and opening time as they are. The
// colour, the count table and the generators' settings are applied either way, where the record
// has them. The id and name are not written.
void LootboxConfigSetupper::Setup(LootboxObject& lootbox, const LootboxConfig& config, bool soft) {
    if (!soft) {
        lootbox.dropChance = config.dropChance;
        lootbox.gemsOpenCost = config.gemsOpenCost;
        lootbox.canOpenForRV = config.canOpenForRV;
        lootbox.openTime = config.openTime;
    }
    if (const auto color = config.LootboxColor()) lootbox.lootboxGraphicColor = *color;
    if (config.itemsCount) lootbox.itemsGenerator.countChances = *config.itemsCount;
    for (LootboxDropGenerator* generator : lootbox.itemsGenerator.All()) generator->SetupConfig(config);
}

void LootboxConfigSetupper::Setup(std::vector<LootboxConfigPtr> configs) {
    // Stored before the check on the templates, so GetConfig can find the records even when no
    // templates are set.
    currentConfigs = std::move(configs);
    if (!lootboxes) return;
    for (LootboxObject& lootbox : *lootboxes) {
        const auto entry =
            std::ranges::find_if(defaultConfigs, [&](const auto& c) { return c->lootboxID == lootbox.id; });
        if (entry != defaultConfigs.end()) Setup(lootbox, **entry, false);
    }
}

void LootboxConfigSetupper::ApplyRemoteText(const std::string& text) {
    // A text this short, such as "{}", counts as empty and leaves the current records in place.
    if (text.size() < 10) {
        if (Application::IsDevelopmentBuild()) Log::Info("Remote lootboxes are empty: the defaults stay");
        return;
    }
    try {
        std::vector<LootboxConfigPtr> configs;
        const Json root = Json::Parse(text);
        if (const Json* list = root.Find("Configs"); list && !list->IsNull())
            for (const Json& entry : list->Items())
                configs.push_back(std::make_shared<LootboxConfig>(
                    Sanitised(LootboxConfig::FromJson(entry, LootboxConfig::Form::Remote))));
        // Reached only after the whole list has been read, so an exception from one bad entry
        // leaves the earlier records untouched. A missing or null "Configs" still gets here, with
        // an empty list that replaces them.
        Setup(std::move(configs));
        if (Application::IsDevelopmentBuild()) Log::Info("Applied loaded json (lootboxes): {}", text);
    } catch (const std::exception& error) {
        Log::Error("The remote lootboxes can't be read, the last ones stay: {}", error.what());
    }
}

// Writes the templates under the same key and in the same form that ApplyRemoteText reads.
std::string LootboxConfigSetupper::GetJsonData() const {
    Json::Array configs;
    if (lootboxes)
        for (const LootboxObject& lootbox : *lootboxes)
            configs.push_back(GetConfig(lootbox).ToJson(LootboxConfig::Form::Remote));
    return Json::MakeObject({{"Configs", configs}}).Dump();
}
