/*
 * Gives the game static calls and static events on top of the advertising manager. The single
 * instance subscribes to the manager and passes its events on, reduced to the ad type and sorted
 * by result. The static calls don't go through that instance: each looks the manager up again, so
 * they work as soon as one is bound.
 */
#include "game/services/sdk/ads/quorvale_advertising.h"

#include "game/services/sdk/ads/advertising_manager.h"
#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK {

using enum AdActionResultType;

namespace {

AdvertisingManager* Manager() { return Quorvale::ServiceLocator().Resolve<AdvertisingManager>(); }

// Used by the operations only. The queries call Manager directly, so asking for availability
// before there is a manager logs nothing.
AdvertisingManager* ManagerOrError() {
    AdvertisingManager* manager = Manager();
    if (!manager) Quorvale::Logger().LogError("Advertising not initialised.");
    return manager;
}

}  // namespace

QuorvaleAdvertising::QuorvaleAdvertising() {
    // A second instance stops here, as two sets of subscriptions would raise each static event
    // twice.
    if (instance) return;
    instance = this;
    AdvertisingManager* manager = Manager();
    // Nothing subscribes later, so the manager must be bound before this object is made, or the
    // events stay silent.
    if (!manager) return;
    // A response with any other result is dropped, so listeners here don't hear of failed loads.
    manager->OnAdRespond.Add(this, [](AdEvent params) {
        if (params.ActionResultType == Success) OnAdLoaded(params.adType);
    });
    manager->OnAdTryShow.Add(this, [](AdEvent params) { OnAdTryShow(params.adType); });
    // The manager reports both outcomes of a show through one event. Success raises OnAdOpened,
    // and every other result raises OnAdShowFailed.
    manager->OnAdOpened.Add(this, [](AdEvent params) {
        (params.ActionResultType == Success ? OnAdOpened : OnAdShowFailed)(params.adType);
    });
    // A skipped ad counts as closed too; closings with other results are not passed on.
    manager->OnAdClosed.Add(this, [](AdEvent params) {
        if (params.ActionResultType == Success || params.ActionResultType == Skip) OnAdClosed(params.adType);
    });
    manager->OnAdClicked.Add(this, [](AdEvent params) { OnAdClicked(params.adType); });
    manager->OnAdsFullyWatch.Add(this, [](AdEvent params) {
        if (params.adType == AdType::RewardedVideo) OnRewardedVideoAdRewarded();
    });
}

void QuorvaleAdvertising::Dispose() {
    // The events are static and outlive the instance, so their listeners must be cleared by hand.
    // The reward event carries no ad type and so cannot join this list.
    for (auto* event : {&OnAdLoaded, &OnAdTryShow, &OnAdOpened, &OnAdClosed, &OnAdClicked, &OnAdShowFailed})
        event->Clear();
    OnRewardedVideoAdRewarded.Clear();
    Expire();  // ends its subscriptions and empties `instance`
}

bool QuorvaleAdvertising::HasManager() { return Manager() != nullptr; }

bool QuorvaleAdvertising::IsAdAvailable(AdType type, const std::string& placement) {
    AdvertisingManager* manager = Manager();
    return manager && manager->IsAdTypeAvailable(type, placement);
}

bool QuorvaleAdvertising::IsVideoAdsShowing() { return HasManager() && Manager()->IsFullScreenAdShowing(); }

std::string QuorvaleAdvertising::PlacementOf(AdType type) {
    return HasManager() ? Manager()->GetPlacementForAdType(type) : "";
}

void QuorvaleAdvertising::ShowRewardVideo(const std::string& placement, AdResultCallback callback) {
    if (auto* manager = ManagerOrError()) manager->TryShowAdByModule(AdType::RewardedVideo, placement, callback);
}

void QuorvaleAdvertising::ShowInterstitialVideo(const std::string& placement, AdResultCallback callback) {
    if (auto* manager = ManagerOrError()) manager->TryShowAdByModule(AdType::Interstitial, placement, callback);
}

void QuorvaleAdvertising::DisplayBanner(const std::string& placement, AdResultCallback callback) {
    if (auto* manager = ManagerOrError()) manager->TryShowAdByModule(AdType::Banner, placement, callback);
}

void QuorvaleAdvertising::HideBanner(AdResultCallback callback) {
    if (auto* manager = ManagerOrError()) manager->TryHideAdByModule(AdType::Banner, callback);
}

void QuorvaleAdvertising::LockAd(AdType type, const std::string& reason) {
    if (auto* manager = ManagerOrError()) manager->LockAd(type, reason);
}

void QuorvaleAdvertising::UnlockAd(AdType type, const std::string& reason) {
    if (auto* manager = ManagerOrError()) manager->UnlockAd(type, reason);
}

void QuorvaleAdvertising::ValidateIntegration() {
    if (auto* manager = ManagerOrError()) manager->ValidateIntegration();
}

}  // namespace QuorvaleSDK
