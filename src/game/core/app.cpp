#include "game/core/app.h"

#include <algorithm>
#include <climits>

#include "engine/base/log.h"
#include "engine/console/debug_console.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "game/core/bot_switch.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/remote_settings.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/vendors/analytics_vendors.h"

namespace {

constexpr int kSecondsPerMinute = 60;
// A frame that comes late leaves a carry of a minute or more, which the next start counts off a minute a second;
// a carry of more than a day comes from a damaged save, not from a late frame.
constexpr int kLongestCarry = 24 * 60 * 60;

struct AppState {
    Ref<App> instance;
    bool isIntegrationsInited = false;
    bool isRemoteConfigLoaded = false;
    Event<> onRemoteConfigLoaded;
};

IAppMetrica* FindAppMetrica() { return QuorvaleSDK::Quorvale::ServiceLocator().Resolve<IAppMetrica>(); }

bool MayOpenGameplay() {
    return App::IsIntegrationsInited() &&
           (!Application::IsDevelopmentBuild() || BotSwitch::BotPopupFinished() || Application::IsEditor());
}

}  // namespace

App* App::Instance() { return PerRun<AppState>().instance; }

bool App::IsIntegrationsInited() { return PerRun<AppState>().isIntegrationsInited; }

bool App::IsRemoteConfigLoaded() { return PerRun<AppState>().isRemoteConfigLoaded; }

Event<>& App::OnRemoteConfigLoaded() { return PerRun<AppState>().onRemoteConfigLoaded; }

void App::Wake() {
    if (Application::IsDevelopmentBuild() || Profile::AutoEnableCheats.Get()) DebugConsole::Get().Start();
}

void App::Start() {
    // The seconds played towards the next minute, from a save that may be damaged.
    const int carried = Profile::SavedIncompleteMinute.Get();
    loadedSeconds = carried >= 0 && carried <= kLongestCarry ? carried : 0;
    if (loadedSeconds != carried)
        Log::Warning("The saved part of a minute played is {} seconds; it counts as {}", carried, loadedSeconds);
    Scenes::KeepAcrossLoads(*object);
    if (const App* earlier = Instance()) Destroy(earlier->object);

    Vendor<IGameAnalytics>().OnRemoteConfigUpdated.Add(this, &App::OnRemoteConfigsUpdatedEvent);
    QuorvaleSDK::Quorvale::OnInitialized.Add(this, &App::OnSdkInitialized);
    Scenes::Load(kGameplayScene, MayOpenGameplay);
}

void App::OnSdkInitialized() {
    AppState& state = PerRun<AppState>();
    state.instance = this;
    state.isIntegrationsInited = true;
    Application::TargetFrameRate() = Screen::RefreshRate();
}

void App::OnRemoteConfigsUpdatedEvent() {
    const IGameAnalytics& analytics = Vendor<IGameAnalytics>();
    Log::Info("Remote config updated. Content: {}", analytics.RemoteConfigText());
    if (const std::string variant = analytics.AbTestingVariantId(); !variant.empty())
        // Analytics never get in the way of play: no client is no error, and a failure is only logged.
        Guarded([&] {
            if (IAppMetrica* client = FindAppMetrica())
                client->ReportEvent("game_analytics_ab", {{analytics.AbTestingId(), variant}});
        });

    ApplyRemoteSettings();
    PerRun<AppState>().isRemoteConfigLoaded = true;
    Guarded(OnRemoteConfigLoaded());
}

void App::Update() {
    const int seconds = TruncateToInt(Time::UnscaledNow());
    if (seconds <= sessionTime) return;
    loadedSeconds += seconds - std::exchange(sessionTime, seconds);
    if (loadedSeconds >= kSecondsPerMinute) CountMinute();
}

void App::CountMinute() {
    loadedSeconds -= kSecondsPerMinute;
    const int minutes = std::clamp(Profile::SavedPlaytimeMinutes.Get(), 0, INT_MAX - 1) + 1;
    Profile::SavedIncompleteMinute.Set(loadedSeconds);
    Profile::SavedPlaytimeMinutes.Set(minutes);
    if (Application::IsDevelopmentBuild()) Log::Info("Send playtime event. Elapsed minutes: {}", minutes);
    Guarded([&] {
        if (!appmetricaService) appmetricaService = FindAppMetrica();
        if (appmetricaService) appmetricaService->ReportEvent("playtime", {{"minutes", minutes}});
    });
}
