// The second remote configuration: JSON blocks from the cloud that replace designer data wholesale.
// It is fetched once a run, as soon as the cloud services have signed the player in.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

enum class ConfigOrigin;

class CloudRemoteConfig : public Component {
public:
    // Made on first use, on an object that survives scene loads.
    static CloudRemoteConfig& Instance();
    // Called as the game loads, so that the fetch doesn't wait for a consumer.
    static void AutoInitialization() { Instance(); }

    // The JSON text of a block; empty if there is none. It counts only while
    // GlobalSettings::UseCloudRemoteConfig is on.
    static std::string Block(std::string_view key);

    bool RemoteConfigReady() const { return isReady; }
    // After each completed fetch.
    Event<> OnRemoteConfigReady;

private:
    void Start() override;

    Routine Fetch();
    void ApplyRemoteConfig(ConfigOrigin origin);

    bool isReady = false;
};
