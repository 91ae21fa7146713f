/*
 * Subscribes three ad modules to the mediation's callbacks and passes each callback on as a module
 * event, with its parameters filled from the ad's data. The two full-screen modules share one
 * cycle: Initialize ends by asking for the first ad, a failed load schedules another, and the end
 * of a show or a failed display asks for the next. Each adds its own hide handling before it runs
 * the shared Initialize, because that call already starts loading. The banner stays out of this
 * cycle: it is created from Show, and its load callback marks it ready.
 */
#include "game/services/sdk/ads/applovin/applovin_modules.h"

#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"

namespace QuorvaleSDK {

using enum AdActionResultType;

namespace {

constexpr int kLongestRetryExponent = 6;

const AppLovinSdkSettings& SdkSettings() { return Quorvale::ServiceLocator().Require<AppLovinSdkSettings>(); }
IBannerAd& Banner() { return Vendor<IAdMediation>().Banner(); }

AdActionParams WithBaseParameters(AdActionParams params, const MediatedAdInfo& ad) {
    params.Placement = ad.placement;
    params.AdNetworkName = ad.networkName;
    params.AdFormatName = ad.format;
    params.CountryCode = Vendor<IAdMediation>().CountryCode();
    // Anything not above zero is reported as 0, so a negative revenue never reaches the listeners.
    params.Revenue = ad.revenue > 0 ? ad.revenue : 0;
    return params;
}

AdActionParams WithImpressionParameters(AdActionParams params, const MediatedAdInfo& ad) {
    // This has to come first: the map below takes revenue and country from params, so it holds the
    // revenue already limited to zero or more rather than the raw one.
    params = WithBaseParameters(std::move(params), ad);
    params.ImpressionParameters = {{"adUnitId", ad.adUnitId},
                                   {"adFormat", ad.format},
                                   {"networkName", ad.networkName},
                                   {"placement", ad.placement},
                                   {"revenue", params.Revenue},
                                   {"countryCode", params.CountryCode},
                                   {"networkPlacement", ad.networkPlacement}};
    return params;
}

AdActionParams WithError(AdActionParams params, const VendorError& error) {
    params.ErrorCode = error.code;
    params.ErrorMessage = error.message;
    return params;
}

}  // namespace

AppLovinFullScreenModule::AppLovinFullScreenModule(AdType type)
    : FullScreenModuleImplementor(type, QuorvaleConstants::kAppLovinServiceName) {}

// Every type other than rewarded video gets the interstitial, so a new full-screen type would need
// its own branch here.
IFullScreenAd& AppLovinFullScreenModule::Ad() const {
    return adType == AdType::RewardedVideo ? Vendor<IAdMediation>().Rewarded() : Vendor<IAdMediation>().Interstitial();
}

AdActionParams AppLovinFullScreenModule::Params(AdActionResultType result, const MediatedAdInfo& ad) const {
    return WithBaseParameters(CreateAdActionParameters(result), ad);
}

void AppLovinFullScreenModule::Initialize() {
    Ad().OnLoaded.Add(this, &AppLovinFullScreenModule::OnLoaded);
    Ad().OnLoadFailed.Add(this, &AppLovinFullScreenModule::OnLoadFailed);
    Ad().OnDisplayFailed.Add(this, &AppLovinFullScreenModule::OnDisplayFailed);
    Ad().OnDisplayed.Add(this, [this](const MediatedAdInfo& ad) { Invoke_OnAdShow(Params(Success, ad)); });
    Ad().OnClicked.Add(this, [this](const MediatedAdInfo& ad) { OnAdClick(Params(Unknown, ad)); });
    Ad().OnRevenuePaid.Add(this, [this](const MediatedAdInfo& ad) {
        OnImpressionDataReceive(WithImpressionParameters(CreateAdActionParameters(Unknown), ad));
    });
    // Load, IsAvailable and Show all use this id, so it must be set before the first Load.
    adUnitId = SdkSettings().AdUnitId(adType);
    Load();
}

void AppLovinFullScreenModule::Load() {
    // IsAvailable answers no from here until OnLoaded, even if the mediation still reports an ad
    // as ready.
    isLoaded = false;
    Ad().Load(adUnitId);
    OnAdRequested(CreateAdActionParameters(Unknown));
}

void AppLovinFullScreenModule::OnLoaded(const MediatedAdInfo& ad) {
    isLoaded = true;
    // The next failure after a success starts again from the shortest wait.
    retryAttempt = 0;
    OnAdRespond(Params(Success, ad));
}

void AppLovinFullScreenModule::OnLoadFailed(const VendorError& error) {
    isLoaded = false;
    // Drops a retry that is still waiting before its handle is overwritten, so that at most one is
    // pending.
    loadCoroutine.Stop();
    // The attempt is counted before the shift: the first failure gives 1 << 1 = 2 seconds, the
    // second 4, and the sixth 1 << 6 = 64. Later failures keep counting, but the exponent stays at
    // 6.
    const int delay = 1 << std::min(kLongestRetryExponent, ++retryAttempt);
    loadCoroutine = Runner().RunInGameTime(static_cast<float>(delay), [this] { Load(); });
    OnAdRespond(WithError(CreateAdActionParameters(Error), error));
}

void AppLovinFullScreenModule::Show(const std::string& placement) {
    OnAdTryShow(CreateAdActionParameters(Unknown, placement));
    Ad().Show(adUnitId, placement);
}

// The show is reported as an error with the ad's data, and a new ad is requested at once, since
// the other reloads here wait for a hide or a close.
void AppLovinFullScreenModule::OnDisplayFailed(const MediatedAdInfo& ad, const VendorError& error) {
    Invoke_OnAdShow(WithError(Params(Error, ad), error));
    Load();
}

void AppLovinRewardedVideoModuleImplementor::Initialize() {
    Ad().OnReceivedReward.Add(this, [this](const MediatedAdInfo& ad) { Invoke_OnAdFullyWatch(Params(Unknown, ad)); });
    Ad().OnHidden.Add(this, [this](const MediatedAdInfo& ad) { Invoke_OnAdHide(Params(Unknown, ad)); });
    // Not when it is hidden: the wait for a late reward comes first.
    OnAdClosed.Add(this, [this] { Load(); });
    AppLovinFullScreenModule::Initialize();
}

void AppLovinInterstitialModuleImplementor::Initialize() {
    // An interstitial has no reward callback, so being hidden counts as watched to the end.
    // Listeners hear of the full watch first, then of the hiding, and only then is the next ad
    // requested.
    Ad().OnHidden.Add(this, [this](const MediatedAdInfo& ad) {
        Invoke_OnAdFullyWatch(Params(Unknown, ad));
        Invoke_OnAdHide(Params(Unknown, ad));
        Load();
    });
    AppLovinFullScreenModule::Initialize();
}

AppLovinBannerModuleImplementor::AppLovinBannerModuleImplementor()
    : BannerModuleImplementor(QuorvaleConstants::kAppLovinServiceName) {}

// Only subscribes and loads nothing. The flag set at the end makes IsAvailable answer yes before
// any banner has loaded.
void AppLovinBannerModuleImplementor::Initialize() {
    Banner().OnLoaded.Add(this, &AppLovinBannerModuleImplementor::OnLoaded);
    Banner().OnLoadFailed.Add(this, [this](const VendorError& error) {
        Invoke_OnAdRespond(WithError(CreateAdActionParameters(Error), error));
    });
    Banner().OnClicked.Add(this, [this](const MediatedAdInfo& ad) {
        OnAdClick(WithBaseParameters(CreateAdActionParameters(Success), ad));
    });
    Banner().OnRevenuePaid.Add(this, [this](const MediatedAdInfo& ad) {
        Invoke_OnImpressionDataReceive(WithImpressionParameters(CreateAdActionParameters(Unknown), ad));
    });
    isInitialized = true;
}

void AppLovinBannerModuleImplementor::Show(const std::string& placement) {
    BannerModuleImplementor::Show(placement);
    // The ready flag is set by the load callback, so shows after a successful load reuse the
    // existing banner and only change its placement.
    if (!isBannerReadyToShow) Load(placement);
    OnAdTryShow(CreateAdActionParameters(Unknown, placement));
    Banner().Show();
    Banner().SetPlacement(placement);
    AdActionParams opened = CreateAdActionParameters(Success, placement);
    // This is the network of the latest load callback; until one has arrived the name is empty.
    opened.AdNetworkName = bannerAdNetworkName;
    Invoke_OnAdShow(std::move(opened));
}

void AppLovinBannerModuleImplementor::Load(const std::string& placement) {
    const AppLovinSdkSettings& settings = SdkSettings();
    Banner().Create(settings.AdUnitId(AdType::Banner), settings.AppLovinBannerPosition);
    Banner().SetPlacement(placement);
    Banner().SetBackgroundColor(settings.BannerBackgroundColor);
    // The exchange returns the old flag, so the request is reported for the first creation only.
    if (!std::exchange(isBannerSetted, true)) OnAdRequested(CreateAdActionParameters(Unknown));
}

void AppLovinBannerModuleImplementor::HideBanner() {
    BannerModuleImplementor::HideBanner();
    Banner().Hide();
    Invoke_OnAdHide(CreateAdActionParameters(Unknown, cachedPlacement));
}

void AppLovinBannerModuleImplementor::OnLoaded(const MediatedAdInfo& ad) {
    // A later load callback may name another network, and the next show then reports that one.
    bannerAdNetworkName = ad.networkName;
    isBannerReadyToShow = true;
    Invoke_OnAdRespond(WithBaseParameters(CreateAdActionParameters(Success), ad));
}

}  // namespace QuorvaleSDK
