// The mediation's three ad modules: they load ads and translate its callbacks.
#pragma once

#include "game/services/sdk/ads/ad_modules.h"
#include "game/services/vendors/ad_mediation.h"

namespace QuorvaleSDK {

// Keeps one ad loaded. A failed load is retried after 2, 4, ... and at most 64 seconds of game time.
class AppLovinFullScreenModule : public FullScreenModuleImplementor {
public:
    void Initialize() override;
    bool IsAvailable() const override { return isLoaded && Ad().IsReady(adUnitId); }
    void Show(const std::string& placement) override;

protected:
    explicit AppLovinFullScreenModule(AdType type);

    IFullScreenAd& Ad() const;
    AdActionParams Params(AdActionResultType result, const MediatedAdInfo& ad) const;
    void Load();

private:
    void OnLoaded(const MediatedAdInfo& ad);
    void OnLoadFailed(const VendorError& error);
    void OnDisplayFailed(const MediatedAdInfo& ad, const VendorError& error);

    std::string adUnitId;
    bool isLoaded = false;
    int retryAttempt = 0;
    RoutineHandle loadCoroutine;
};

class AppLovinRewardedVideoModuleImplementor : public AppLovinFullScreenModule {
public:
    AppLovinRewardedVideoModuleImplementor() : AppLovinFullScreenModule(AdType::RewardedVideo) {}
    void Initialize() override;
};

class AppLovinInterstitialModuleImplementor : public AppLovinFullScreenModule {
public:
    AppLovinInterstitialModuleImplementor() : AppLovinFullScreenModule(AdType::Interstitial) {}
    void Initialize() override;
};

// The banner is created by the first show. Retrying and refreshing are the mediation's business.
class AppLovinBannerModuleImplementor : public BannerModuleImplementor {
public:
    AppLovinBannerModuleImplementor();

    void Initialize() override;
    bool IsAvailable() const override { return isInitialized; }
    void Show(const std::string& placement) override;
    void HideBanner() override;

private:
    void Load(const std::string& placement);
    void OnLoaded(const MediatedAdInfo& ad);

    std::string bannerAdNetworkName;
    bool isInitialized = false;
    bool isBannerSetted = false;
};

}  // namespace QuorvaleSDK
