// One controller for each type of ad. It picks the module that serves a request, remembers the
// caller, logs every event, reports it to analytics and passes it on to the manager.
#pragma once

#include <string>
#include <vector>

#include "game/services/sdk/ads/ad_modules.h"

namespace QuorvaleSDK {

class AnalyticsAdsService;

class AdvertisingController : public Object {
public:
    Event<AdEvent> OnAdRequested, OnAdRespond, OnAdTryShow, OnAdOpened, OnAdClosed, OnAdClick, OnAdsFullyWatch;

    std::string AdvertisingPlacement = "Unknown";

    // A module's events come from now on, but it serves requests only once its service has started.
    void Initialize(const std::vector<IAdvertisingService*>& services);
    bool IsShowing() const { return isShowing; }

protected:
    explicit AdvertisingController(AdType type) : adType(type) {}

    virtual void AdvertisingServiceOnAdOpened(AdEvent params);

    const AdType adType;
    std::vector<EventAdsImplementor*> modules;
    AdResultCallback advertisingHideCallback;  // kept until the next request replaces it
    bool isShowing = false;

private:
    void Listen(EventAdsImplementor& module);
    void OnRequested(AdEvent params);
    void OnResponded(AdEvent params);
    void OnImpression(AdEvent params);
    void OnClicked(AdEvent params);
    void OnFullyWatched(AdEvent params);
    void OnClosed(AdEvent params);

    AnalyticsAdsService* analytics = nullptr;
};

class FullScreenAdController : public AdvertisingController {
public:
    // Every query also tells analytics that an ad was needed.
    bool IsAvailable(const std::string& placement) { return FindAvailable(placement) != nullptr; }
    void Show(const std::string& placement, AdResultCallback callback);
    // Not supported: reports an error and throws.
    void Hide(const AdResultCallback& callback);

protected:
    using AdvertisingController::AdvertisingController;

private:
    EventAdsImplementor* FindAvailable(const std::string& placement);
};

struct InterstitialController : FullScreenAdController {
    InterstitialController() : FullScreenAdController(AdType::Interstitial) {}
};

struct RewardedVideoController : FullScreenAdController {
    RewardedVideoController() : FullScreenAdController(AdType::RewardedVideo) {}
};

class BannerController : public AdvertisingController {
public:
    BannerController() : AdvertisingController(AdType::Banner) {}

    bool IsBannerAvailable() const { return FindAvailable() != nullptr; }
    // An empty placement keeps the last one.
    void ShowBanner(const std::string& placement, AdResultCallback callback);
    void HideBanner(const AdResultCallback& callback);

private:
    void AdvertisingServiceOnAdOpened(AdEvent params) override;
    BannerModuleImplementor* FindAvailable() const;

    BannerModuleImplementor* activeBanner = nullptr;
};

}  // namespace QuorvaleSDK
