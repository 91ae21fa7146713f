/*
 * Fetches the cloud configuration once the player is signed in and tells the game when a fetch
 * completes. Instance makes the component on a kept object, and Start runs the Fetch coroutine,
 * which subscribes to the vendor and requests the data. Completion reaches ApplyRemoteConfig,
 * which sets isReady before it raises OnRemoteConfigReady. Block reads straight from the vendor
 * and doesn't look at isReady.
 */
#include "game/core/settings/cloud_remote_config.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "game/services/cloud_services_manager.h"
#include "game/services/vendors/cloud.h"

namespace {

const char* Describe(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Remote: return "New settings loaded this session; update values accordingly.";
        case ConfigOrigin::Cached:
            return "No settings loaded this session; using cached values from a previous session.";
        default: return "No settings loaded this session; using default values.";
    }
}

void LogFetch(ConfigOrigin origin) {
    Log::Info("Remote config fetched.");
    Log::Info(Describe(origin));
    const ICloudConfig& config = Vendor<ICloudConfig>();
    // Guarded key by key, so that one that throws doesn't cut the list short.
    for (const std::string& key : config.Keys()) Guarded([&] { Log::Info("{}: {}", key, config.GetJson(key, "{}")); });
}

}  // namespace

CloudRemoteConfig& CloudRemoteConfig::Instance() {
    auto& instance = PerRun<Ref<CloudRemoteConfig>>();
    if (!instance) {
        GameObject& holder = GameObject::Create("CloudRemoteConfig");
        Scenes::KeepAcrossLoads(holder);
        instance = &holder.Add<CloudRemoteConfig>();
    }
    return *instance;
}

std::string CloudRemoteConfig::Block(std::string_view key) {
    return Vendor<ICloudConfig>().GetJson(std::string(key), "");
}

void CloudRemoteConfig::Start() { StartRoutine(Fetch()); }

Routine CloudRemoteConfig::Fetch() {
    const bool isVerbose = Application::IsDevelopmentBuild();
    if (isVerbose) Log::Info("Cloud remote config created; waiting for the cloud services.");
    // Both conditions are checked again each frame; until they hold together, nothing is requested
    // and isReady stays false.
    const CloudServicesManager& cloud = CloudServicesManager::Instance();
    while (!cloud.IsInited() || !cloud.IsSignedIn()) co_await NextFrame();

    if (isVerbose) Log::Info("Remote config fetching started.");
    // Subscribed before the request, so that a fetch that completes at once is still heard.
    Vendor<ICloudConfig>().OnFetchCompleted.Add(this, &CloudRemoteConfig::ApplyRemoteConfig);
    Vendor<ICloudConfig>().Fetch();
}

void CloudRemoteConfig::ApplyRemoteConfig(ConfigOrigin origin) {
    isReady = true;
    // The origin matters only to the log: cached and default values make the configuration ready
    // too.
    if (Application::IsDevelopmentBuild()) LogFetch(origin);
    Guarded(OnRemoteConfigReady);
}
