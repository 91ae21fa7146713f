/*
 * Parses the cloud's enemy block over a base configuration and hands the result to the tactics and
 * boss templates. Each path ends in Setup, which also remembers the configuration as the base for
 * the next block. The cloud is asked on waking and again whenever one of the two remote
 * configuration events arrives.
 */
#include "game/levels/balance/balance_config_setup.h"

#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/app.h"
#include "game/core/settings/cloud_remote_config.h"
#include "game/core/settings/global_settings.h"

namespace {

template <class Config>
void ReadInto(const DataNode& root, std::string_view key, Config& config) {
    if (auto node = root.Find(key)) ReadValue(*node, config);
}

}  // namespace

BalanceConfig ParseBalanceConfig(std::string_view text, const BalanceConfig& base) {
    BalanceConfig config = base;
    const DataFile file("cloud block \"enemies\"", text);
    const DataNode root = file.Root();
    ReadInto(root, "enemyDefaultBehaviourConfig", config.enemyDefaultBehaviourConfig);
    ReadInto(root, "bossDefaultBehaviourConfig", config.bossDefaultBehaviourConfig);
    ReadInto(root, "enemyGuardBehaviourConfig", config.enemyGuardBehaviourConfig);
    ReadInto(root, "enemyAssassinBehaviourConfig", config.enemyAssassinBehaviourConfig);
    ReadInto(root, "bossAssassinBehaviourConfig", config.bossAssassinBehaviourConfig);
    // An absent list counts as empty, which the length check then refuses.
    config.bossConfigs.clear();
    if (auto list = root.Find("bossConfigs")) {
        for (const DataNode& item : list->Items()) {
            BossTemplateConfig boss;
            // The id is needed to find the boss. The two values may be missing and then keep the
            // defaults of BossTemplateConfig, not those of the base's entry.
            item.Require("id", boss.id);
            item.Read("healthMultiplier", boss.healthMultiplier);
            item.Read("damageOverride", boss.damageOverride);
            config.bossConfigs.push_back(boss);
        }
    }
    return config;
}

void BalanceConfigSetup::Wake() {
    if (App::IsRemoteConfigLoaded()) OnGaRemoteConfigLoaded();
    else App::OnRemoteConfigLoaded().Add(this, &BalanceConfigSetup::OnGaRemoteConfigLoaded);
    // Needed even when setupDefaultConfigOnAwake is off, because SetJsonData parses over current.
    // The cloud update comes after the defaults so that its values win.
    current = defaultConfig;
    if (setupDefaultConfigOnAwake) Setup(defaultConfig);
    UpdateFromRemote();
    CloudRemoteConfig::Instance().OnRemoteConfigReady.Add(this, &BalanceConfigSetup::UpdateFromRemote);
}

// Tactics that are not assigned are skipped. They get their values before the boss lists are
// compared, so a mismatch in length holds back only the bosses.
void BalanceConfigSetup::Setup(const BalanceConfig& config) {
    current = config;
    if (enemyDefaultBehaviour) enemyDefaultBehaviour->SetupConfig(config.enemyDefaultBehaviourConfig);
    if (enemyGuardBehaviour) enemyGuardBehaviour->SetupConfig(config.enemyGuardBehaviourConfig);
    if (enemyAssassinBehaviour) enemyAssassinBehaviour->SetupConfig(config.enemyAssassinBehaviourConfig);
    if (bossDefaultBehaviour) bossDefaultBehaviour->SetupConfig(config.bossDefaultBehaviourConfig);
    if (bossAssassinBehaviour) bossAssassinBehaviour->SetupConfig(config.bossAssassinBehaviourConfig);
    if (config.bossConfigs.size() != bossTemplateObjects.size()) {
        Log::Error("bossConfigs length does not match bossTemplateObjects length");
        return;
    }
    for (BossTemplateObject* boss : bossTemplateObjects) {
        for (const BossTemplateConfig& entry : config.bossConfigs) {
            // Entries are matched by id, so their order is free. The first entry with a given id
            // wins, and a boss without one keeps what it had.
            if (entry.id != boss->Id()) continue;
            boss->SetConfig(entry);
            break;
        }
    }
}

void BalanceConfigSetup::OnGaRemoteConfigLoaded() {
    // If the cloud is not ready yet, the subscription to OnRemoteConfigReady brings the update
    // later.
    if (CloudRemoteConfig::Instance().RemoteConfigReady()) UpdateFromRemote();
}

void BalanceConfigSetup::UpdateFromRemote() {
    const bool development = Application::IsDevelopmentBuild();
    if (!GlobalSettings::UseCloudRemoteConfig.Get()) {
        if (development) Log::Info("Cloud configuration is off: the enemies keep their values");
        return;
    }
    try {
        const std::string text = CloudRemoteConfig::Block("enemies");
        // Nine characters or fewer, such as "{}", count as empty and change nothing.
        if (text.size() <= 9) {
            if (development) Log::Info("Cloud enemies block is empty");
            return;
        }
        SetJsonData(text);
        if (development) Log::Info("Applied loaded json (enemies): " + text);
    } catch (const std::exception& error) {
        Log::Exception(error, "BalanceConfigSetup::UpdateFromRemote");
    }
}

// Parsing finishes before Setup runs, so a block that fails to parse leaves the values in force.
// As current is the base, a member missing from a second block keeps the value of the first.
void BalanceConfigSetup::SetJsonData(std::string_view text) { Setup(ParseBalanceConfig(text, current)); }
