/*
 * Carries ad requests from the game to the ad library, and the library's events back. A RequestRv
 * either gets one of its callbacks at once or is kept in lastRvRequest for the closed, failed and
 * rewarded handlers to answer. Interstitials depend on the return to the menu and on
 * interstitialTimer, while Update keeps trying the banner until its conditions hold. The no-ads
 * mode is cached in noAdsModeEnabled and read again when OnNoAdsModeChanged is raised.
 */
#include "game/services/integration.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"
#include "engine/scene/container.h"
#include "game/core/app.h"
#include "game/core/bot_switch.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/core/timescale_service.h"
#include "game/services/sdk/ads/quorvale_advertising.h"

using QuorvaleSDK::AdActionResultType;
using QuorvaleSDK::AdType;
using QuorvaleSDK::QuorvaleAdvertising;

namespace {

constexpr int kInterstitialMinLevel = 3;
constexpr int kBannerMinLevel = 5;
constexpr const char* kBannerPlacement = "default_banner";
// A reward that comes this soon after the close still wins over it.
constexpr float kLateRewardSeconds = 0.3f;

// Held through PerRun and not in the component, so the static IsBannerShown can read it without an
// Integration.
struct BannerState {
    bool isShown = false;
};

// Calling an empty std::function throws, so this check lets a requester leave a callback unset.
void Call(std::function<void()> callback) {
    if (callback) callback();
}

void LogInDevelopment(std::string_view text) {
    if (Application::IsDevelopmentBuild()) Log::Info(text);
}

}  // namespace

bool Integration::NoAdsMode() { return Profile::NoAdsEnabled.Get() || BotSwitch::IsOn(); }

void Integration::SetNoAdsMode(bool enabled) {
    Profile::NoAdsEnabled.Set(enabled);
    // Makes a started Integration read NoAdsMode() again. With the bot on, writing false still
    // leaves the mode on.
    OnNoAdsModeChanged();
}

bool Integration::IsRvAvailable() {
    return QuorvaleAdvertising::IsAdAvailable(AdType::RewardedVideo) && IsInternetReachable();
}

bool Integration::IsInternetReachable() { return Application::IsEditor() || Application::IsOnline(); }

bool Integration::IsBannerShown() { return PerRun<BannerState>().isShown; }

void Integration::Inject(const Container& container) { timescaleService = &container.Resolve<TimescaleService>(); }

void Integration::Start() {
    OnNoAdsModeChanged.Add(this, &Integration::ProcessNoAdsModeChange);
    noAdsModeEnabled = NoAdsMode();
    GameLevel::Subscribe(this, &Integration::ProccessRvRequest);
    GameLevel::Subscribe(this, &Integration::OnMoveToMenu);

    // Handled a moment later, so that no game state changes inside the ad library's own call.
    const auto deferred = [this](void (Integration::*handler)(AdType)) {
        // The type is captured by value because the handler runs after the event has returned.
        // Banner events stop here, so a banner does not halt play.
        return [this, handler](AdType type) {
            if (type != AdType::Banner) Tweens::DelayedCall(this, 0, [this, handler, type] { (this->*handler)(type); });
        };
    };
    QuorvaleAdvertising::OnAdOpened.Add(this, deferred(&Integration::OnAdOpened));
    QuorvaleAdvertising::OnAdShowFailed.Add(this, deferred(&Integration::OnAdFailedEvent));
    QuorvaleAdvertising::OnAdClosed.Add(this, deferred(&Integration::OnAdClosed));
    QuorvaleAdvertising::OnRewardedVideoAdRewarded.Add(
        this, [this] { Tweens::DelayedCall(this, 0, [this] { OnRewardableVideoRewarded(); }); });
}

void Integration::Update() {
    // The timer starts at 0 and must be below it, so the first Update with time passed already
    // allows an interstitial.
    interstitialTimer -= Time::Delta();
    UpdateBanner();
}

void Integration::ProccessRvRequest(const GameMessages::RequestRv& request) {
    LogInDevelopment("Process RV request for " + request.Placement);
    // In the editor and under the bot the reward is given without a video.
    if (Application::IsEditor() || BotSwitch::IsOn()) return Call(request.SuccessCallback);
    if (!Application::IsOnline()) return Call(request.ClosedCallback);

    // A refusal comes at once, and is all that the requester will hear. Anything later comes as an event.
    const auto isRefused = std::make_shared<bool>(!QuorvaleAdvertising::HasManager());
    // The flag is shared because a result may arrive after this function has returned. It starts
    // true when there is no manager, so the requester hears the closed callback even if no result
    // comes.
    QuorvaleAdvertising::ShowRewardVideo(request.Placement, [isRefused](AdActionResultType result) {
        *isRefused = result == AdActionResultType::NotAvailable || result == AdActionResultType::NoInternet;
    });
    if (*isRefused) return Call(request.ClosedCallback);
    lastRvRequest = RvCallbacks{request.SuccessCallback, request.ClosedCallback};
    // The closed call of an earlier video is not for this one's reward to cancel.
    rvCanceledDelayedCall = {};
}

void Integration::ShowRewarded(const std::string& placement) { QuorvaleAdvertising::ShowRewardVideo(placement); }

void Integration::OnAdOpened(AdType) {
    // Added under this as the key, by which the closed and failed handlers remove it.
    Guarded([this] { timescaleService->Modifiers.AddModifier(this, TimescaleService::kHalt); });
}

void Integration::OnAdClosed(AdType type) {
    if (type == AdType::RewardedVideo) Log::Info("RV closed.");
    Guarded([this] { timescaleService->Modifiers.RemoveModifier(this); });
    // The callback is copied, so a newer request cannot change who hears this close. A reward 0.2
    // seconds later kills the call; with none, it runs after 0.3.
    if (type == AdType::RewardedVideo && lastRvRequest)
        rvCanceledDelayedCall =
            Tweens::DelayedCall(this, kLateRewardSeconds, [closed = lastRvRequest->closed] { Call(closed); });
}

void Integration::OnAdFailedEvent(AdType type) {
    if (type == AdType::RewardedVideo) Log::Info("RV failed.");
    Guarded([this] { timescaleService->Modifiers.RemoveModifier(this); });
    if (type == AdType::RewardedVideo && lastRvRequest) Call(lastRvRequest->closed);
}

void Integration::OnRewardableVideoRewarded() {
    rvCanceledDelayedCall.Kill();
    // A rewarded video also puts off the next interstitial by a full interval.
    interstitialTimer = static_cast<float>(GlobalSettings::InterstitialInterval.Get());
    // Emptied before the callback runs, so a new request made inside it is not wiped, and a close
    // that comes after the reward finds nobody to answer.
    if (const auto request = std::exchange(lastRvRequest, std::nullopt)) Call(request->success);
}

void Integration::OnMoveToMenu(const GameMessages::ReturnToMenuIntention&) { ShowInterstitial("after_level"); }

void Integration::ShowInterstitial(const std::string& placement) {
    // The bot is asked directly, since noAdsModeEnabled changes only when the event is raised.
    if (noAdsModeEnabled || interstitialTimer >= 0 || BotSwitch::IsOn()) return;
    // An index of 2 gets no interstitial; 3 is the first that can.
    if (Profile::CurrentLevelIndex.Get() < kInterstitialMinLevel) return;
    QuorvaleAdvertising::ShowInterstitialVideo(placement);
    // Restarts on the asking, whether or not an ad appears.
    interstitialTimer = static_cast<float>(GlobalSettings::InterstitialInterval.Get());
    LogInDevelopment("ShowInterstitial invoked.");
}

void Integration::UpdateBanner() {
    if (IsBannerShown() || noAdsModeEnabled || !Application::IsOnline() || !App::IsIntegrationsInited()) return;
    if (Profile::CurrentLevelIndex.Get() < kBannerMinLevel) return;
    QuorvaleAdvertising::DisplayBanner(kBannerPlacement);
    PerRun<BannerState>().isShown = true;
    LogInDevelopment("Showing banner...");
}

void Integration::ProcessNoAdsModeChange() {
    noAdsModeEnabled = NoAdsMode();
    // Clearing the flag lets UpdateBanner ask again if the mode is later switched off, and a
    // banner that was not asked for is not hidden.
    if (noAdsModeEnabled && std::exchange(PerRun<BannerState>().isShown, false)) QuorvaleAdvertising::HideBanner();
}
