// An ad module is one type of ad from one ad service. It turns the network's callbacks into nine
// uniform events, and holds the timing rules that keep those in a sensible order.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/services/sdk/ads/ad_action_params.h"
#include "game/services/sdk/locator/services_initializer.h"
#include "game/services/sdk/utility/dispatchers.h"

namespace QuorvaleSDK {

class EventAdsImplementor;

// The wrapper of one ad mediation.
class IAdvertisingService : public AbstractInitializable {
public:
    std::vector<EventAdsImplementor*> SupportedAdsModules;

    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceVersion() const = 0;
    virtual void ValidateIntegration() = 0;
};

class EventAdsImplementor : public Object {
public:
    Event<AdEvent> OnAdNeeded, OnAdRequested, OnAdRespond, OnAdTryShow, OnAdOpened, OnImpressionDataReceive, OnAdClick,
        OnAdFullyWatch, OnAdClosed;

    const AdType adType;

    // Its service calls this once the network has started.
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show(const std::string& placement) = 0;

protected:
    EventAdsImplementor(AdType type, std::string serviceName) : adType(type), mediationName(std::move(serviceName)) {}

    AdActionParams CreateAdActionParameters(AdActionResultType result, const std::string& placement = {}) const;
    static CoroutineRunner& Runner();

    virtual void Invoke_OnAdShow(AdActionParams params);
    // Decides the result: only a rewarded video that gave no reward counts as skipped.
    virtual void Invoke_OnAdHide(AdActionParams params);
    void Invoke_OnAdFullyWatch(AdEvent params);

    bool isFullyWatched = false;
    SkippableWait fullyWatchEventWaiter;

private:
    std::string mediationName;
};

// A rewarded video or an interstitial.
class FullScreenModuleImplementor : public EventAdsImplementor {
public:
    // Some networks report the reward just after the close, so a close without one waits this long.
    static constexpr float FullyWatchEventDelay = 0.5f;

    // Tells analytics that the game would show one now, and whether it could.
    void AdNeeded(const std::string& placement);

protected:
    using EventAdsImplementor::EventAdsImplementor;

    void Invoke_OnAdHide(AdActionParams params) override;

private:
    Routine HideAfterWaitingForReward(AdActionParams params);
};

// A banner opens once for each show, and only when it has loaded.
class BannerModuleImplementor : public EventAdsImplementor {
public:
    // An impression that comes before its load is held back for at most this long.
    static constexpr float ImpressionMaxWaitingThreshold = 0.5f;

    void Show(const std::string& placement) override;
    virtual void HideBanner() { isBannerShowInvoked = false; }

protected:
    explicit BannerModuleImplementor(std::string serviceName)
        : EventAdsImplementor(AdType::Banner, std::move(serviceName)) {}

    void Invoke_OnAdShow(AdActionParams params) override;
    void Invoke_OnAdHide(AdActionParams params) override;
    void Invoke_OnAdRespond(AdEvent params);
    void Invoke_OnImpressionDataReceive(AdEvent params);

    std::string cachedPlacement;
    bool isBannerReadyToShow = false;

private:
    Routine RaiseImpressionAfterLoad(AdActionParams params);

    double lastSuccessfulResponseTime = -std::numeric_limits<double>::infinity();
    bool isBannerShown = false;
    bool isBannerShowInvoked = false;
    SkippableWait impressionEventWaiter;
};

}  // namespace QuorvaleSDK
