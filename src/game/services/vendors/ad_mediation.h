// The ad mediation library, and the audience network that one of its ad networks needs.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "game/services/vendors/vendor.h"

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
constexpr auto EnumNames(BannerPosition) {
    return std::array{"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                      "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
}

struct MediatedAdInfo {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;  // in dollars; negative when unknown
};

struct MediatedAdEvents {
    Event<const MediatedAdInfo&> OnLoaded;
    Event<const VendorError&> OnLoadFailed;
    Event<const MediatedAdInfo&> OnClicked;
    Event<const MediatedAdInfo&> OnRevenuePaid;
};

// A rewarded video or an interstitial. One load is good for one show.
class IFullScreenAd : public Object, public MediatedAdEvents {
public:
    Event<const MediatedAdInfo&> OnDisplayed;
    Event<const MediatedAdInfo&, const VendorError&> OnDisplayFailed;
    Event<const MediatedAdInfo&> OnHidden;
    // Rewarded videos only; before or after OnHidden.
    Event<const MediatedAdInfo&> OnReceivedReward;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;
};

// Once created, a banner loads, retries and refreshes by itself.
class IBannerAd : public Object, public MediatedAdEvents {
public:
    virtual void Create(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
    virtual void SetBackgroundColor(Color color) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

struct MediationOptions {
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
    std::string sdkKey;
    bool verboseLogging = false;
    bool creativeDebugger = false;
};

class IAdMediation : public Object {
public:
    // Whether the start succeeded.
    Event<bool> OnInitialized;

    virtual void Configure(const MediationOptions& options) = 0;
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual IFullScreenAd& Rewarded() = 0;
    virtual IFullScreenAd& Interstitial() = 0;
    virtual IBannerAd& Banner() = 0;
    // In points (1/160 inch), for a banner of that width; -1 is the whole screen's.
    virtual float AdaptiveBannerHeight(float width) const = 0;
};

class IAudienceNetwork : public Object {
public:
    virtual void Initialize() = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual std::string Version() const = 0;
};
