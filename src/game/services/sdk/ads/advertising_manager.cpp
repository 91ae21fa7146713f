/*
 * Connects services, controllers and the outside, and applies the rules for showing. At start it
 * filters the services, hands them to the controllers, subscribes to everything and only then lets
 * the services start. Show requests pass through the availability check to a controller, whose
 * events come back through Listen and are raised again for outside listeners. Loads, openings that
 * fail, closes and banner locks lead to UpdateBannerVisibility, which works out the banner's state
 * afresh from isNeedShowBanner, the locks and the full-screen flags.
 */
#include "game/services/sdk/ads/advertising_manager.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "game/services/sdk/analytics/ads_analytics.h"
#include "game/services/sdk/init_observer.h"
#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK {

// Must run before anything else here, since the other methods use these pointers without a check.
void AdvertisingManager::ResolveDependencies(ServiceLocator& locator) {
    serviceLocator = &locator;
    interstitial = &locator.Require<InterstitialController>();
    rewardedVideo = &locator.Require<RewardedVideoController>();
    banner = &locator.Require<BannerController>();
}

void AdvertisingManager::Initialize(bool isTrackingEnabled) {
    std::vector<IAdvertisingService*> services = serviceLocator->ResolveMany<IAdvertisingService>();
    // Dropped before the controllers see the list, so modules of an unsupported service are never
    // listened to or shown.
    std::erase_if(services, [](const auto* service) { return !service->IsSupportedByCurrentPlatform(); });
    for (AdvertisingController* controller :
         std::array<AdvertisingController*, 3>{interstitial, rewardedVideo, banner}) {
        Listen(*controller);
        controller->Initialize(services);
    }
    for (IAdvertisingService* service : services) WatchStart(*service);
    // Has to come last: controllers add their modules in the handlers for a service's start, and a
    // service that started before those were in place would go unnoticed.
    InitializeServices({services.begin(), services.end()}, isTrackingEnabled);
}

void AdvertisingManager::Listen(AdvertisingController& controller) {
    const bool isBanner = &controller == banner;
    controller.OnAdRespond.Add(this, [this, isBanner](AdEvent params) {
        // A fresh load can make a wanted banner available, so the decision is taken again.
        if (isBanner && params.ActionResultType == AdActionResultType::Success) UpdateBannerVisibility();
        OnAdRespond(params);
    });
    controller.OnAdOpened.Add(this, [this, isBanner](AdEvent params) {
        // An ad that failed to open never closes, and the banner made way for it.
        if (!isBanner && params.ActionResultType != AdActionResultType::Success) UpdateBannerVisibility();
        OnAdOpened(params);
    });
    controller.OnAdClosed.Add(this, [this, isBanner](AdEvent params) {
        // The controller clears isShowing before raising this event, so a banner that made way can
        // return here.
        if (!isBanner) UpdateBannerVisibility();
        OnAdClosed(params);
    });
    controller.OnAdTryShow.Add(this, [this](AdEvent params) { OnAdTryShow(params); });
    controller.OnAdClick.Add(this, [this](AdEvent params) { OnAdClicked(params); });
    controller.OnAdsFullyWatch.Add(this, [this](AdEvent params) { OnAdsFullyWatch(params); });
}

void AdvertisingManager::WatchStart(IAdvertisingService& service) {
    const std::string name = service.ServiceName();
    Quorvale::Logger().LogInfo("AdvertisingManager: " + name + " Initialization");
    if (auto* analytics = serviceLocator->Resolve<AnalyticsAdsService>()) {
        analytics->SendMediationInit(name, service.ServiceVersion());
        // Registered under analytics as the owner, so removing it leaves the controllers' handlers
        // on the same event alone. A failure does not remove it.
        service.OnServiceInitialized.Add(analytics, [&service, analytics, name](InitializationStatus status) {
            if (status == InitializationStatus::Failed) analytics->SendMediationInitFail(name);
            if (status != InitializationStatus::Success) return;
            service.OnServiceInitialized.RemoveAll(analytics);
            analytics->SendMediationInitSuccess(name);
        });
    }
    if (auto* observer = serviceLocator->Resolve<InitObserver>())
        observer->SubscribeToInitializer(&service, ModuleType::Advertising);
}

FullScreenAdController* AdvertisingManager::FullScreenController(AdType type) const {
    if (type == AdType::RewardedVideo) return rewardedVideo;
    if (type == AdType::Interstitial) return interstitial;
    Quorvale::Logger().LogError(fmt::format("{0} is not implemented!", NameOf(type)));
    return nullptr;
}

// The order of the tests matters for full-screen types: IsAvailable raises OnAdNeeded, so it comes
// last and is not reached when offline, locked or behind another ad. A banner is not tested for a
// connection.
bool AdvertisingManager::IsAdTypeAvailable(AdType type, const std::string& placement) {
    const bool isAllowed = !IsFullScreenAdShowing() && lockAdReasons[type].empty();
    if (type == AdType::Banner) return isAllowed && banner->IsBannerAvailable();
    FullScreenAdController* controller = FullScreenController(type);
    return controller && Application::IsOnline() && isAllowed && controller->IsAvailable(placement);
}

// Gives the placement of the latest request, "Unknown" before the first, and an empty string for a
// type without a controller.
std::string AdvertisingManager::GetPlacementForAdType(AdType type) const {
    if (type == AdType::Banner) return banner->AdvertisingPlacement;
    const FullScreenAdController* controller = FullScreenController(type);
    return controller ? controller->AdvertisingPlacement : "";
}

void AdvertisingManager::TryShowAdByModule(AdType type, const std::string& placement,
                                           const AdResultCallback& callback) {
    if (type == AdType::Banner) ShowAdByModule(type, placement, callback);
    if (!Application::IsOnline()) Report(callback, AdActionResultType::NoInternet);
    else if (IsAdTypeAvailable(type, placement)) ShowAdByModule(type, placement, callback);
    else Report(callback, AdActionResultType::NotAvailable);
}

void AdvertisingManager::ShowAdByModule(AdType type, const std::string& placement, const AdResultCallback& callback) {
    if (type == AdType::Banner) {
        isNeedShowBanner = true;
        // Stored directly, because UpdateBannerVisibility passes an empty placement and ShowBanner
        // then keeps this one.
        banner->AdvertisingPlacement = placement;
        UpdateBannerVisibility(callback);
    } else if (FullScreenAdController* controller = FullScreenController(type)) {
        // The banner makes way but isNeedShowBanner stays as it is, so a wanted banner returns
        // when this ad closes.
        banner->HideBanner({});
        controller->Show(placement, callback);
    }
}

// Can be called after any change: showing a banner already requested or hiding one already hidden
// does not reach the module. The callback is used only when showing; a refusal is reported by
// TryShowAdByModule.
void AdvertisingManager::UpdateBannerVisibility(const AdResultCallback& callback) {
    if (isNeedShowBanner && IsAdTypeAvailable(AdType::Banner)) banner->ShowBanner({}, callback);
    else banner->HideBanner({});
}

void AdvertisingManager::TryHideAdByModule(AdType type, const AdResultCallback& callback) {
    if (type == AdType::Banner) {
        // Cleared first, so that later loads or closes do not bring the banner back.
        isNeedShowBanner = false;
        banner->HideBanner(callback);
    } else if (FullScreenAdController* controller = FullScreenController(type)) {
        // Reports Error to the callback and then throws std::logic_error, which passes through to
        // the caller.
        controller->Hide(callback);
    }
}

// For a full-screen type this blocks further shows but leaves an ad already on screen alone. A
// banner is hidden at once.
void AdvertisingManager::LockAd(AdType type, const std::string& reason) {
    lockAdReasons[type].push_back(reason);
    if (type == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType type, const std::string& reason) {
    std::vector<std::string>& reasons = lockAdReasons[type];
    // Removes one entry at most: after two locks for "menu", one unlock leaves the type locked. A
    // reason that is not held is ignored.
    if (const auto held = std::ranges::find(reasons, reason); held != reasons.end()) reasons.erase(held);
    if (type == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::ValidateIntegration() {
    if (availableServices.empty()) Quorvale::Logger().LogError("Empty list of available advertising services!");
    for (AbstractInitializable* service : availableServices) {
        Quorvale::Logger().LogInfo("Start validating integration for " + service->ServiceName());
        // The cast relies on Initialize handing only IAdvertisingService objects to
        // InitializeServices.
        static_cast<IAdvertisingService*>(service)->ValidateIntegration();
    }
}

}  // namespace QuorvaleSDK
