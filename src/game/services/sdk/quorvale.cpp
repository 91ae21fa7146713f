/*
 * Sets up the SDK and runs its start. The Configure functions add module installers to the
 * locator, Wake binds the helpers that live on this object, and Initialize processes the
 * installers, starts the modules in turn and then announces that all is ready. The locator is held
 * outside the object, in per-run state, so it can be used before any Quorvale instance exists.
 */
#include "game/services/sdk/quorvale.h"

#include "engine/scene/scene.h"
#include "game/services/sdk/ads/advertising_installers.h"
#include "game/services/sdk/analytics/analytics_installers.h"
#include "game/services/sdk/debug/quorvale_debug.h"
#include "game/services/sdk/init_observer.h"
#include "game/services/sdk/locator/core_installers.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/app_state.h"
#include "game/services/sdk/utility/dispatchers.h"
#include "game/services/sdk/utility/screen_utility.h"
#include "game/services/sdk/web/web_presenter.h"

namespace QuorvaleSDK {

namespace {

struct SdkState {
    ServiceLocator locator;
    bool hasCoreInstallers = false;
    bool isInitialized = false;
};

}  // namespace

bool Quorvale::IsInitialized() { return PerRun<SdkState>().isInitialized; }

ServiceLocator& Quorvale::ServiceLocator() {
    auto& state = PerRun<SdkState>();
    // Whoever asks first gets the core installers added. The flag is set before they are, so they
    // go in once.
    if (!std::exchange(state.hasCoreInstallers, true)) {
        state.locator.AddInstaller(std::make_unique<LoggerInstaller>());
        state.locator.AddInstaller(std::make_unique<SettingsInstaller>());
        state.locator.AddInstaller(std::make_unique<ModulesInitializerInstaller>());
    }
    return state.locator;
}

// Qualified because inside this class plain Logger names this very function.
Logger& Quorvale::Logger() { return ServiceLocator().Require<QuorvaleSDK::Logger>(); }

IWebPresenter* Quorvale::WebPresenter() { return ServiceLocator().Resolve<IWebPresenter>(); }

void Quorvale::Wake() {
    Instance = this;
    auto& locator = ServiceLocator();
    locator.Bind<Quorvale>().FromInstance(this);
    locator.Bind<MainThreadDispatcher>().FromInstance(&object->Add<MainThreadDispatcher>());
    locator.Bind<AppEventsDispatcher>().FromInstance(&object->Add<AppEventsDispatcher>());
    locator.Bind<CoroutineRunner>().FromInstance(&object->Add<CoroutineRunner>());
    locator.Bind<ScreenOrientationService>().FromInstance(&object->Add<ScreenOrientationService>());
    // With the in-app presenter chosen, IWebPresenter is left unbound here.
    if (!Settings::Instance().core.UseInAppWebPresenter)
        locator.Bind<IWebPresenter>().FromInstance(&object->Add<NativeWebPresenter>());
    AppState::Initialize(*object);
    // The helpers bound above are components of this object, so it has to survive scene loads, or
    // the locator would point at dead ones.
    Scenes::KeepAcrossLoads(*object);
    OnInstanceCreated();
}

Routine Quorvale::Initialize() {
    auto& locator = ServiceLocator();
    const auto observer = std::make_shared<InitObserver>();
    // Bound before the modules start: InitializeAllModules takes its times from it, and the
    // privacy module requires it.
    locator.Bind<InitObserver>().FromInstance(observer);
    observer->InitStarted();
    // Installing is what signs modules up, so without this first the next line would find none to
    // start.
    locator.ProcessInstallers();
    co_await locator.Require<ModulesInitializer>().InitializeAllModules();
    co_await EndOfFrame();
    observer->InitCompleted();
    // Set before the event, so a handler that asks IsInitialized gets true.
    PerRun<SdkState>().isInitialized = true;
    OnInitialized.RaiseGuarded();
}

// Only adds installers and starts nothing. They have to be in place before Initialize processes
// them.
void ConfigureBeforeFirstScene() {
    ServiceLocator& locator = Quorvale::ServiceLocator();
    ConfigureAnalyticsModule(locator);
    locator.AddInstaller(std::make_unique<DebugInstaller>());
}

// The tracking-permission module is not for this platform, and so is not here.
void ConfigureAfterFirstScene() {
    ServiceLocator& locator = Quorvale::ServiceLocator();
    // The order of these calls does not set the order of start: the privacy, analytics,
    // advertising and web modules start by their place in ModuleType.
    ConfigurePrivacyPolicy(locator);
    ConfigureAdvertising(locator);
    locator.AddInstaller(std::make_unique<WebPresenterModuleInstaller>());
    ConfigureAnalyticsVendors(locator);
}

}  // namespace QuorvaleSDK
