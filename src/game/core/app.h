// The gate of the game, and the only thing that outlives the boot scene. It opens the gameplay scene
// once the services are up, takes in the remote configuration, and counts the minutes played.
#pragma once

#include "engine/scene/component.h"

class IAppMetrica;

class App : public Component {
public:
    static constexpr int kGameplayScene = 1;

    // The one that heard the services come up.
    static App* Instance();
    static bool IsIntegrationsInited();

    // True once the first remote configuration has been applied to GlobalSettings.
    static bool IsRemoteConfigLoaded();
    // After each one.
    static Event<>& OnRemoteConfigLoaded();

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void OnSdkInitialized();
    void OnRemoteConfigsUpdatedEvent();
    void CountMinute();

    int sessionTime = 0;                       // the whole seconds of this run that have been counted
    int loadedSeconds = 0;                     // towards the next minute
    IAppMetrica* appmetricaService = nullptr;  // found at the first minute that has one to report to
};
