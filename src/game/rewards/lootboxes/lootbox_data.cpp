/*
 * Runs a lootbox's opening timer and converts lootboxes and their slot array to and from the saved
 * JSON. StartOpening fixes the end time, and the remaining seconds are worked out from it on
 * request. Whether the lootbox may be opened is a separate flag that is not saved, so it has to be
 * set again through SetCanBeOpened after each load.
 */
#include "game/rewards/lootboxes/lootbox_data.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/scene/clock.h"
#include "game/core/profile/profile.h"

// Raises the event on each call with true, even if the flag was already set; a caller that wants
// it raised once checks CanBeOpened first.
void LootboxData::SetCanBeOpened(bool value) {
    canBeOpened = value;
    if (value) OnCanBeOpened();
}

int LootboxData::OpenTime() const {
    if (overrideOpenTime > 0) return overrideOpenTime;
    return config ? config->openTime : 0;
}

int LootboxData::DebugOpenTime() { return Prefs::GetInt("LootboxDebugOpenTime", 10); }

// Both times are set before the event, so listeners can already read the remaining seconds. In a
// development build with a debug time of 10, an hour is cut to 10 seconds while 5 seconds stay 5.
void LootboxData::StartOpening() {
    isStartedOpening = true;
    startOpenTime = JsonDateTime::UtcNow();
    int seconds = OpenTime();
    if (Application::IsDevelopmentBuild()) seconds = std::min(seconds, DebugOpenTime());
    endOpenTime = startOpenTime.AddSeconds(seconds);
    OnStartOpening();
}

double LootboxData::GetRemainingSeconds() const { return endOpenTime.SecondsSince(JsonDateTime::UtcNow()); }

std::shared_ptr<LootboxData> LootboxData::FromJson(const Json& json) {
    auto lootbox = std::make_shared<LootboxData>();
    lootbox->id = json["id"].AsInt();
    // A lootbox saved without a configuration has none after this; the data service looks it up by
    // id when loading.
    if (const Json* config = json.Find("config"); config && !config->IsNull())
        lootbox->config = std::make_shared<LootboxConfig>(LootboxConfig::FromJson(*config, LootboxConfig::Form::Saved));
    const auto flag = [&](std::string_view key) {
        const Json* member = json.Find(key);
        return member && member->AsBool();
    };
    // A time without its "value" is file time 0, as a missing time is.
    const auto time = [&](std::string_view key) {
        const Json* member = json.Find(key);
        const Json* value = member ? member->Find("value") : nullptr;
        return value ? JsonDateTime{value->AsInt64()} : JsonDateTime{};
    };
    lootbox->isValid = flag("isValid");
    lootbox->isStartedOpening = flag("isStartedOpening");
    lootbox->startOpenTime = time("startOpenTime");
    lootbox->endOpenTime = time("endOpenTime");
    if (const Json* seconds = json.Find("overrideOpenTime")) lootbox->overrideOpenTime = seconds->AsInt();
    return lootbox;
}

Json LootboxData::ToJson() const {
    return Json::MakeObject({
        {"id", id},
        {"config", config ? config->ToJson(LootboxConfig::Form::Saved) : Json(nullptr)},
        {"isValid", isValid},
        {"isStartedOpening", isStartedOpening},
        {"startOpenTime", Json::MakeObject({{"value", startOpenTime.value}})},
        {"endOpenTime", Json::MakeObject({{"value", endOpenTime.value}})},
        {"overrideOpenTime", overrideOpenTime},
    });
}

// Nulls are kept as elements because an element's position is its slot number; dropping them would
// shift the lootboxes behind them.
LootboxArray LootboxArray::FromJson(const Json& json) {
    LootboxArray array;
    for (const Json& element : json["lootboxDatas"].Items())
        array.lootboxDatas.push_back(element.IsNull() ? nullptr : LootboxData::FromJson(element));
    return array;
}

Json LootboxArray::ToJson() const {
    Json::Array elements;
    for (const auto& lootbox : lootboxDatas) elements.push_back(lootbox ? lootbox->ToJson() : Json(nullptr));
    return Json::MakeObject({{"lootboxDatas", elements}});
}

namespace Profile {

// The record is made on the first call and later calls return the same one, so loading and saving
// work on the same data.
SaveData<LootboxArray>& Lootboxes() {
    auto& record = PerRun<std::optional<SaveData<LootboxArray>>>();
    return record ? *record : record.emplace(kLootboxesKey, true);
}

}  // namespace Profile
