// The one place that decides whether an ad may show now. The banner is on screen exactly while it is
// wanted, available and not locked, and no full-screen ad is up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/services/sdk/ads/ad_controllers.h"

namespace QuorvaleSDK {

class AdvertisingManager : public ServicesInitializer, public IResolvable {
public:
    Event<AdEvent> OnAdRespond, OnAdTryShow, OnAdOpened, OnAdClosed, OnAdClicked, OnAdsFullyWatch;

    void Initialize(bool isTrackingEnabled);

    bool IsAdTypeAvailable(AdType type, const std::string& placement = {});
    bool IsFullScreenAdShowing() const { return interstitial->IsShowing() || rewardedVideo->IsShowing(); }
    bool IsBannerShowing() const { return banner->IsShowing(); }
    std::string GetPlacementForAdType(AdType type) const;

    // A banner stays wanted even when this reports a refusal.
    void TryShowAdByModule(AdType type, const std::string& placement, const AdResultCallback& callback);
    // Only the banner can be hidden.
    void TryHideAdByModule(AdType type, const AdResultCallback& callback);

    // A reason may be held several times, and each is unlocked on its own.
    void LockAd(AdType type, const std::string& reason);
    void UnlockAd(AdType type, const std::string& reason);

    void ValidateIntegration();

private:
    void ResolveDependencies(ServiceLocator& locator) override;
    void Listen(AdvertisingController& controller);
    void WatchStart(IAdvertisingService& service);
    // Null, with an error, for anything but the two full-screen types.
    FullScreenAdController* FullScreenController(AdType type) const;

    void ShowAdByModule(AdType type, const std::string& placement, const AdResultCallback& callback);
    void UpdateBannerVisibility(const AdResultCallback& callback = {});

    ServiceLocator* serviceLocator = nullptr;
    BannerController* banner = nullptr;
    InterstitialController* interstitial = nullptr;
    RewardedVideoController* rewardedVideo = nullptr;
    bool isNeedShowBanner = false;
    std::map<AdType, std::vector<std::string>> lockAdReasons;
};

}  // namespace QuorvaleSDK
