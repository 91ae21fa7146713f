// The root of the services SDK. Put in the boot scene, it starts the modules one after another
// (privacy, analytics, advertising, web presenter) and then says so. The game only waits for that.
#pragma once

#include "engine/scene/component.h"
#include "game/services/sdk/locator/service_locator.h"
#include "game/services/sdk/logger.h"

namespace QuorvaleSDK {

class IWebPresenter;

class Quorvale : public Component {
public:
    static constexpr const char* SDK_VERSION = "1.16.56";

    static inline Ref<Quorvale> Instance;
    static inline Event<> OnInstanceCreated;
    // Raised once, no earlier than the end of the first frame.
    static inline Event<> OnInitialized;
    static bool IsInitialized();

    // Made on first use, with the logger and the settings bound.
    static QuorvaleSDK::ServiceLocator& ServiceLocator();
    static QuorvaleSDK::Logger& Logger();
    static IWebPresenter* WebPresenter();

private:
    void Wake() override;
    void Start() override { StartRoutine(Initialize()); }

    Routine Initialize();
};

// Each area adds its installers to the locator in one of these. Whoever starts the game calls them.
void ConfigureBeforeFirstScene();
void ConfigureAfterFirstScene();

}  // namespace QuorvaleSDK
