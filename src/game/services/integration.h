// The one place where the game meets ads. It answers every request for a rewarded video, paces the
// interstitials, asks for the banner, and slows play while an ad covers the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/services/sdk/ads/ad_types.h"

class TimescaleService;
namespace GameMessages {
struct RequestRv;
struct ReturnToMenuIntention;
}  // namespace GameMessages

class Integration : public Component {
public:
    // Raised after every write of the mode, changed or not.
    static inline Event<> OnNoAdsModeChanged;
    // No interstitials and no banner; rewarded videos stay. Always on under the bot.
    static bool NoAdsMode();
    static void SetNoAdsMode(bool enabled);

    static bool IsRvAvailable();
    static bool IsInternetReachable();
    // Whether the banner has been asked for, and so has its strip of the screen.
    static bool IsBannerShown();

    // Does nothing before its time, on the first levels, or in no-ads mode.
    void ShowInterstitial(const std::string& placement);
    // A video that nobody waits for.
    void ShowRewarded(const std::string& placement);

private:
    struct RvCallbacks {
        std::function<void()> success;
        std::function<void()> closed;
    };

    void Inject(const Container& container) override;
    void Start() override;
    void Update() override;

    void ProccessRvRequest(const GameMessages::RequestRv& request);
    void ProcessNoAdsModeChange();
    void OnMoveToMenu(const GameMessages::ReturnToMenuIntention&);
    void UpdateBanner();

    void OnAdOpened(QuorvaleSDK::AdType type);
    void OnAdClosed(QuorvaleSDK::AdType type);
    void OnAdFailedEvent(QuorvaleSDK::AdType type);
    void OnRewardableVideoRewarded();

    Ref<TimescaleService> timescaleService;
    float interstitialTimer = 0;  // game time; an interstitial may show once it is below 0
    bool noAdsModeEnabled = false;
    std::optional<RvCallbacks> lastRvRequest;
    Tween rvCanceledDelayedCall;
};
