/*
 * Network callbacks enter through the Invoke_ methods, which adjust the parameters, keep the state
 * flags and raise the events that controllers listen to. isFullyWatched lives from opening to
 * close and decides how a rewarded video ended. Two skippable waits put late callbacks in order:
 * one holds a close until the reward, the other an impression until the load.
 */
#include "game/services/sdk/ads/ad_modules.h"

#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

AdActionParams EventAdsImplementor::CreateAdActionParameters(AdActionResultType result,
                                                             const std::string& placement) const {
    // Fills the first four fields by position, so it depends on their order in AdActionParams. The
    // others keep their defaults.
    return {mediationName, adType, result, IsBlank(placement) ? "" : placement};
}

CoroutineRunner& EventAdsImplementor::Runner() { return Quorvale::ServiceLocator().Require<CoroutineRunner>(); }

void EventAdsImplementor::Invoke_OnAdShow(AdActionParams params) {
    isFullyWatched = false;
    OnAdOpened(params);
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(AdEvent params) {
    // The flag and the event must both come before Skip: the waiting close reads the flag once it
    // resumes, and listeners should hear of the reward before the close.
    isFullyWatched = true;
    OnAdFullyWatch(params);
    fullyWatchEventWaiter.Skip();
}

void EventAdsImplementor::Invoke_OnAdHide(AdActionParams params) {
    const bool wasSkipped = adType == AdType::RewardedVideo && !isFullyWatched;
    params.ActionResultType = wasSkipped ? AdActionResultType::Skip : AdActionResultType::Success;
    OnAdClosed(params);
    isFullyWatched = false;
}

void FullScreenModuleImplementor::AdNeeded(const std::string& placement) {
    OnAdNeeded(CreateAdActionParameters(IsAvailable() ? AdActionResultType::Unknown : AdActionResultType::NotAvailable,
                                        placement));
}

void FullScreenModuleImplementor::Invoke_OnAdHide(AdActionParams params) {
    // If the reward arrives within the delay the close reports Success, otherwise Skip. An
    // interstitial closes at once.
    if (adType == AdType::RewardedVideo && !isFullyWatched) Runner().Run(HideAfterWaitingForReward(std::move(params)));
    else EventAdsImplementor::Invoke_OnAdHide(std::move(params));
}

// Takes its parameters by value, because the coroutine outlives the call that started it.
Routine FullScreenModuleImplementor::HideAfterWaitingForReward(AdActionParams params) {
    co_await fullyWatchEventWaiter.For(FullyWatchEventDelay);
    EventAdsImplementor::Invoke_OnAdHide(std::move(params));
}

void BannerModuleImplementor::Show(const std::string& placement) {
    cachedPlacement = placement;
    isBannerShowInvoked = true;
}

void BannerModuleImplementor::Invoke_OnAdShow(AdActionParams params) {
    // A repeated callback, or one before the banner is ready, raises nothing.
    if (isBannerShown || !isBannerReadyToShow) return;
    params.Placement = cachedPlacement;
    isBannerShown = true;
    EventAdsImplementor::Invoke_OnAdShow(std::move(params));
}

void BannerModuleImplementor::Invoke_OnAdHide(AdActionParams params) {
    // A hide with no opening before it raises no close event.
    if (std::exchange(isBannerShown, false)) EventAdsImplementor::Invoke_OnAdHide(std::move(params));
}

void BannerModuleImplementor::Invoke_OnAdRespond(AdEvent params) {
    // Listeners come first: the manager may answer a load by requesting the banner, which sets
    // isBannerShowInvoked in time for the test below.
    OnAdRespond(params);
    if (params.ActionResultType != AdActionResultType::Success) return;
    lastSuccessfulResponseTime = Time::UnscaledNow();
    impressionEventWaiter.Skip();
    if (isBannerShowInvoked) Invoke_OnAdShow(params);
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(AdEvent params) {
    // Captures a copy, since the queued work may run after the caller's parameters are gone.
    Quorvale::ServiceLocator().Require<MainThreadDispatcher>().Enqueue(
        [this, params] { Runner().Run(RaiseImpressionAfterLoad(params)); });
}

Routine BannerModuleImplementor::RaiseImpressionAfterLoad(AdActionParams params) {
    // With a load 0.2 ago the impression goes out at once; with one 3.0 ago it waits for the next
    // load, up to the threshold. The time starts at minus infinity, so an impression before the
    // first load waits too.
    if (Time::UnscaledNow() - lastSuccessfulResponseTime > ImpressionMaxWaitingThreshold)
        co_await impressionEventWaiter.For(ImpressionMaxWaitingThreshold);
    OnImpressionDataReceive(params);
}

}  // namespace QuorvaleSDK
