// What the game calls to show ads: the advertising manager, with its events made simple.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "game/services/sdk/ads/ad_types.h"

namespace QuorvaleSDK {

class QuorvaleAdvertising : public Object {
public:
    static inline Event<AdType> OnAdLoaded;
    static inline Event<AdType> OnAdTryShow;
    static inline Event<AdType> OnAdOpened;
    static inline Event<AdType> OnAdClosed;
    static inline Event<AdType> OnAdClicked;
    static inline Event<AdType> OnAdShowFailed;
    static inline Event<> OnRewardedVideoAdRewarded;

    // The advertising module makes the one instance, which passes the manager's events on.
    QuorvaleAdvertising();
    void Dispose();

    // Without a manager the operations log an error and never call back; the queries answer no.
    static bool HasManager();

    static bool IsAdAvailable(AdType type, const std::string& placement = {});
    static bool IsVideoAdsShowing();
    // The placement last asked for.
    static std::string PlacementOf(AdType type);

    static void ShowRewardVideo(const std::string& placement, AdResultCallback callback = {});
    static void ShowInterstitialVideo(const std::string& placement, AdResultCallback callback = {});
    static void DisplayBanner(const std::string& placement, AdResultCallback callback = {});
    static void HideBanner(AdResultCallback callback = {});
    static void LockAd(AdType type, const std::string& reason);
    static void UnlockAd(AdType type, const std::string& reason);
    // Opens the mediation's debugger.
    static void ValidateIntegration();

private:
    static inline Ref<QuorvaleAdvertising> instance;
};

}  // namespace QuorvaleSDK
