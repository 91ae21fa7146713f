/*
 * Holds the balance parameters and computes from them how much harder a level is. The designer's
 * values are saved on waking, before the cloud is asked, and serve both as the base for each cloud
 * block and as the fallback. New parameters arrive through one method that also rebuilds the
 * lookup of level offsets, so list and lookup stay in step.
 */
#include "game/levels/balance/balance_service.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/data.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/app.h"
#include "game/core/settings/cloud_remote_config.h"
#include "game/core/settings/global_settings.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/upgrades/character_characteristics_service.h"

// Kept at global scope so that argument-dependent lookup finds it for As<PredefinedOffset>(); an
// unnamed namespace would hide it.
static void ReadValue(const DataNode& node, BalanceService::PredefinedOffset& offset) {
    node.Require("Index", offset.Index);
    node.Require("difficultyOffset", offset.difficultyOffset);
}

namespace {

// Members that the block lacks keep the designer's values.
BalanceService::BalanceData ParseBalance(std::string_view text, BalanceService::BalanceData data) {
    const DataFile file("cloud block \"balance\"", text);
    const DataNode root = file.Root();
    root.Read("UpgradeEnemyLevelIndex", data.UpgradeEnemyLevelIndex);
    root.Read("EnemyHealthLevelOffset", data.EnemyHealthLevelOffset);
    root.Read("EnemyAttackLevelOffset", data.EnemyAttackLevelOffset);
    if (auto list = root.Find("Offsets")) {
        // A list in the block replaces the designer's list as a whole, and an empty one removes
        // all offsets. Without the key the designer's list stays.
        data.Offsets.clear();
        for (const DataNode& item : list->Items()) data.Offsets.push_back(item.As<BalanceService::PredefinedOffset>());
    }
    root.Read("IncreaseDifficultyFromLevel", data.IncreaseDifficultyFromLevel);
    root.Read("IncreaseDifficultyEveryX", data.IncreaseDifficultyEveryX);
    root.Read("DifficultyIncreaseFactor", data.DifficultyIncreaseFactor);
    root.Read("MaxIncreaseFactor", data.MaxIncreaseFactor);
    // Either would divide by zero: at the menu (rebalancing) or here (growth steps).
    root.Check(data.UpgradeEnemyLevelIndex >= 1, "UpgradeEnemyLevelIndex must be at least 1");
    root.Check(data.IncreaseDifficultyEveryX >= 1, "IncreaseDifficultyEveryX must be at least 1");
    // Added to the hero's levels, they must stay where the upgrade tables hold.
    constexpr int kReach = CharacterCharacteristicsService::kHighestLevel;
    // The offset may go either way, from -kReach to kReach inclusive. A failed check must leave by
    // exception, so that StringToParameters never applies the data.
    root.Check(std::abs(data.EnemyHealthLevelOffset) <= kReach, "EnemyHealthLevelOffset is out of range");
    root.Check(std::abs(data.EnemyAttackLevelOffset) <= kReach, "EnemyAttackLevelOffset is out of range");
    return data;
}

}  // namespace

void BalanceService::Wake() {
    BuildOffsets();
    // Must be taken before Start, where cloud values can first replace the fields.
    initialBalanceData = ParametersToBalanceData();
}

void BalanceService::Start() {
    if (App::IsRemoteConfigLoaded()) OnGaRemoteConfigLoaded();
    else App::OnRemoteConfigLoaded().Add(this, &BalanceService::OnGaRemoteConfigLoaded);
    UpdateFromRemote();
    CloudRemoteConfig::Instance().OnRemoteConfigReady.Add(this, &BalanceService::UpdateFromRemote);
}

void BalanceService::BuildOffsets() {
    offsetsDictionary.clear();
    // If two offsets share an Index, the later one wins.
    for (const PredefinedOffset& offset : offsets) offsetsDictionary[offset.Index] = offset;
}

float BalanceService::DifficultyIncreaseFactor() const {
    return CalculateDifficultyIncrease(GameplayControlService::CurrentLevelIndex());
}

// Growth rises in steps and is capped, then the level's own offset is added. With a start at 10, a
// step every 5 levels and a factor of 0.1, level 10 gives 0, levels 11 to 15 give 0.1 and level 16
// gives 0.2.
float BalanceService::CalculateDifficultyIncrease(int level) const {
    float growth = 0;
    const int past = level - increaseDifficultyFromLevel;
    if (past >= 1 && increaseDifficultyEveryX >= 1) {
        // The casts matter: integer division would cut off the fraction before ceil could round it
        // up, and level 11 would get no step.
        const float steps = std::ceil(static_cast<float>(past) / static_cast<float>(increaseDifficultyEveryX));
        growth = std::clamp(difficultyIncreaseFactor * steps, 0.0f, maxIncreaseFactor);
    }
    // Added after the clamp, so an offset can lift the result above maxIncreaseFactor or, if
    // negative, push it below 0.
    if (auto found = offsetsDictionary.find(level); found != offsetsDictionary.end())
        growth += found->second.difficultyOffset;
    return growth;
}

BalanceService::BalanceData BalanceService::ParametersToBalanceData() const {
    // The values are matched by position, so this order must follow the members of BalanceData.
    // Swapped neighbours of the same type would still compile.
    return {upgradeEnemyLevelIndex,      enemyHealthLevelOffset,   enemyAttackLevelOffset,   offsets,
            increaseDifficultyFromLevel, increaseDifficultyEveryX, difficultyIncreaseFactor, maxIncreaseFactor};
}

void BalanceService::BalanceDataToParameters(BalanceData data) {
    upgradeEnemyLevelIndex = data.UpgradeEnemyLevelIndex;
    enemyHealthLevelOffset = data.EnemyHealthLevelOffset;
    enemyAttackLevelOffset = data.EnemyAttackLevelOffset;
    offsets = std::move(data.Offsets);
    increaseDifficultyFromLevel = data.IncreaseDifficultyFromLevel;
    increaseDifficultyEveryX = data.IncreaseDifficultyEveryX;
    difficultyIncreaseFactor = data.DifficultyIncreaseFactor;
    maxIncreaseFactor = data.MaxIncreaseFactor;
    // CalculateDifficultyIncrease reads only the dictionary, so new offsets have no effect until
    // it is rebuilt.
    BuildOffsets();
}

void BalanceService::OnGaRemoteConfigLoaded() {
    if (CloudRemoteConfig::Instance().RemoteConfigReady()) UpdateFromRemote();
}

void BalanceService::UpdateFromRemote() {
    const bool development = Application::IsDevelopmentBuild();
    if (!GlobalSettings::UseCloudRemoteConfig.Get()) {
        if (development) Log::Info("Cloud configuration is off: the balance keeps its default values");
        // Restores the designer's values rather than just returning, since an earlier cloud block
        // may still be in force.
        BalanceDataToParameters(initialBalanceData);
        return;
    }
    try {
        const std::string text = CloudRemoteConfig::Block("balance");
        // Anything under 10 characters is taken as empty, which covers the two spellings of an
        // empty object as well.
        if (text.empty() || text == "{}" || text == "{ }" || text.size() < 10) {
            if (development) Log::Info("Cloud balance is empty: default values are used");
            BalanceDataToParameters(initialBalanceData);
            return;
        }
        StringToParameters(text);
        if (development) Log::Info("Applied loaded json (balance): " + text);
    } catch (const std::exception& error) {
        Log::Exception(error, "BalanceService::UpdateFromRemote");
        // A block that can't be read or breaks a check brings back the designer's values, not
        // those of the last good block.
        BalanceDataToParameters(initialBalanceData);
    }
}

void BalanceService::StringToParameters(std::string_view text) {
    // Starts from the saved designer's values instead of the present ones, so nothing from an
    // earlier block survives in members that this one lacks.
    BalanceDataToParameters(ParseBalance(text, initialBalanceData));
}

// Writes the present parameters under the same keys that ParseBalance reads, so the text can serve
// as a cloud block. Besides returning it, the call logs it and replaces the clipboard's text.
std::string BalanceService::GetJsonData() const {
    Json::Array list;
    for (const PredefinedOffset& offset : offsets)
        list.push_back(Json::MakeObject({{"Index", offset.Index}, {"difficultyOffset", offset.difficultyOffset}}));
    const std::string text = Json::MakeObject({{"UpgradeEnemyLevelIndex", upgradeEnemyLevelIndex},
                                               {"EnemyHealthLevelOffset", enemyHealthLevelOffset},
                                               {"EnemyAttackLevelOffset", enemyAttackLevelOffset},
                                               {"Offsets", Json(std::move(list))},
                                               {"IncreaseDifficultyFromLevel", increaseDifficultyFromLevel},
                                               {"IncreaseDifficultyEveryX", increaseDifficultyEveryX},
                                               {"DifficultyIncreaseFactor", difficultyIncreaseFactor},
                                               {"MaxIncreaseFactor", maxIncreaseFactor}})
                                 .Dump();
    Log::Info(text);
    Application::SetClipboardText(text);
    return text;
}

void BalanceService::DebugForLevel(int level) const {
    Log::Info("Difficulty for level {} is {}", level, CalculateDifficultyIncrease(level));
}
