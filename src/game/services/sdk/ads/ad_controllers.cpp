/*
 * Carries module events outward and show requests inward. An event from a module is logged, sent
 * to analytics if there is any, and in most cases raised again as the controller's own event. A
 * request looks for the first started module that is available, stores the placement and callback,
 * and sets isShowing before the module is asked to show. The events that come back later clear
 * isShowing and answer the stored callback, so the order of those steps matters to the listeners.
 */
#include "game/services/sdk/ads/ad_controllers.h"

#include <algorithm>

#include "game/services/sdk/analytics/ads_analytics.h"
#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK {

using enum AdActionResultType;

namespace {

void LogLine(AdEvent params, std::string_view what, std::string_view details = {}) {
    Quorvale::Logger().LogInfo(fmt::format("On {} {}: AdType = {}{}{}", params.MediationName, what,
                                           NameOf(params.adType), details.empty() ? "" : "; ", details));
}

// Depends on the message, not the code: with an empty message the code is left out as well. The
// text ends in a separator, so it belongs last in the details.
std::string ErrorPart(AdEvent params) {
    return params.ErrorMessage.empty()
               ? ""
               : fmt::format("Error Code: {}; Error: {}; ", params.ErrorCode, params.ErrorMessage);
}

}  // namespace

void AdvertisingController::Initialize(const std::vector<IAdvertisingService*>& services) {
    // May be null, which is why each send checks it first.
    analytics = Quorvale::ServiceLocator().Resolve<AnalyticsAdsService>();
    for (IAdvertisingService* service : services) {
        // Takes the first module of this type, so a service adds at most one module to a
        // controller, and a service with none is passed over.
        const auto found = std::ranges::find(service->SupportedAdsModules, adType, &EventAdsImplementor::adType);
        if (found == service->SupportedAdsModules.end()) continue;
        // The module joins the list only on Success, and another status leaves the handler in
        // place for a later one. The list therefore follows the order in which services started,
        // and the searches below prefer the earliest. The pointer is copied into the handler
        // because the iterator does not outlive the loop.
        service->OnServiceInitialized.Add(this, [this, service, module = *found](InitializationStatus status) {
            if (status != InitializationStatus::Success) return;
            service->OnServiceInitialized.RemoveAll(this);
            modules.push_back(module);
        });
        Listen(**found);
    }
}

void AdvertisingController::Listen(EventAdsImplementor& module) {
    module.OnAdRequested.Add(this, &AdvertisingController::OnRequested);
    module.OnAdRespond.Add(this, &AdvertisingController::OnResponded);
    // The method is virtual, so for a banner this calls the override in BannerController.
    module.OnAdOpened.Add(this, &AdvertisingController::AdvertisingServiceOnAdOpened);
    module.OnImpressionDataReceive.Add(this, &AdvertisingController::OnImpression);
    module.OnAdClick.Add(this, &AdvertisingController::OnClicked);
    module.OnAdFullyWatch.Add(this, &AdvertisingController::OnFullyWatched);
    module.OnAdClosed.Add(this, &AdvertisingController::OnClosed);
    // Goes to analytics alone: it is neither logged nor raised again.
    module.OnAdNeeded.Add(this, [this](AdEvent params) {
        if (analytics) analytics->Send(AdStep::Needed, params);
    });
    module.OnAdTryShow.Add(this, [this](AdEvent params) {
        if (analytics) analytics->Send(AdStep::TryShow, params);
        OnAdTryShow(params);
    });
}

void AdvertisingController::OnRequested(AdEvent params) {
    LogLine(params, "AdRequested");
    if (analytics) analytics->Send(AdStep::Requested, params);
    OnAdRequested(params);
}

// Only Success and Error have an analytics step here. Other results are still logged and passed
// on.
void AdvertisingController::OnResponded(AdEvent params) {
    const AdActionResultType result = params.ActionResultType;
    LogLine(
        params, "AdRespond",
        fmt::format("AdNetworkName = {}; Result = {}; {}", params.AdNetworkName, NameOf(result), ErrorPart(params)));
    if (analytics && result == Success) analytics->Send(AdStep::Loaded, params);
    if (analytics && result == Error) analytics->Send(AdStep::LoadFailed, params);
    OnAdRespond(params);
}

void AdvertisingController::AdvertisingServiceOnAdOpened(AdEvent params) {
    const AdActionResultType result = params.ActionResultType;
    LogLine(params, "AdOpened",
            fmt::format("Result = {}; Placement = {}; {}", NameOf(result), AdvertisingPlacement, ErrorPart(params)));
    // A failed opening ends the request. The flag is cleared before OnAdOpened is raised because
    // the manager's handler then decides about the banner, which may not show while a full-screen
    // ad counts as showing.
    if (result == Error) {
        isShowing = false;
        Report(advertisingHideCallback, Error);
    }
    if (analytics && result == Success) analytics->Send(AdStep::Show, params);
    if (analytics && (result == Error || result == NoInternet || result == NotAvailable))
        analytics->Send(AdStep::ShowFailed, params);
    OnAdOpened(params);
}

// Ends at analytics; the controller has no event of its own for impressions.
void AdvertisingController::OnImpression(AdEvent params) {
    LogLine(params, "ImpressionDataReceive",
            fmt::format("AdNetworkName = {}; AdFormatName = {}", params.AdNetworkName, params.AdFormatName));
    if (analytics) analytics->Send(AdStep::ImpressionReceived, params);
}

void AdvertisingController::OnClicked(AdEvent params) {
    LogLine(params, "AdClick",
            fmt::format("AdNetworkName = {}; Placement = {}", params.AdNetworkName, AdvertisingPlacement));
    if (analytics) analytics->Send(AdStep::Clicked, params);
    OnAdClick(params);
}

void AdvertisingController::OnFullyWatched(AdEvent params) {
    LogLine(params, "Ads Fully Watched",
            fmt::format("AdNetworkName = {}; Placement = {}", params.AdNetworkName, AdvertisingPlacement));
    if (analytics) analytics->Send(AdStep::FullyWatched, params);
    OnAdsFullyWatch(params);
}

// The flag must fall before OnAdClosed, or the manager would still see a full-screen ad and keep
// the banner hidden. The caller hears last. Report takes its callback by value, so the caller may
// start a new show that replaces the stored callback while the old one is still running.
void AdvertisingController::OnClosed(AdEvent params) {
    LogLine(params, "AdClosed",
            fmt::format("AdNetworkName = {}; Result = {}; Placement = {}; {}", params.AdNetworkName,
                        NameOf(params.ActionResultType), AdvertisingPlacement, ErrorPart(params)));
    isShowing = false;
    if (analytics) analytics->Send(AdStep::Closed, params);
    OnAdClosed(params);
    Report(advertisingHideCallback, params.ActionResultType);
}

// Each module asked raises OnAdNeeded, available or not, and the search stops at the first that
// can show. If the first of three is not ready and the second is, two events go out. The cast
// relies on modules of the two full-screen types deriving from FullScreenModuleImplementor.
EventAdsImplementor* FullScreenAdController::FindAvailable(const std::string& placement) {
    for (EventAdsImplementor* module : modules) {
        static_cast<FullScreenModuleImplementor*>(module)->AdNeeded(placement);
        if (module->IsAvailable()) return module;
    }
    return nullptr;
}

// The search comes first so that OnAdNeeded goes out even for a request that is then refused.
// While an ad is showing, the refusal must come before the assignments, because the stored
// callback and placement still belong to that ad.
void FullScreenAdController::Show(const std::string& placement, AdResultCallback callback) {
    EventAdsImplementor* module = FindAvailable(placement);
    if (isShowing || modules.empty()) return Report(callback, NotAvailable);
    advertisingHideCallback = callback;
    AdvertisingPlacement = placement;
    if (!module) return Report(callback, NotAvailable);
    // Set before the call, so that a failure raised from inside Show can clear it again.
    isShowing = true;
    module->Show(placement);
}

void FullScreenAdController::Hide(const AdResultCallback& callback) {
    isShowing = false;
    Report(callback, Error);
    // For an interstitial the text begins "HideInterstitial method for IInterstitial".
    throw std::logic_error(fmt::format("Hide{0} method for I{0} not implemented", NameOf(adType)));
}

// Unlike the full-screen search, this raises no OnAdNeeded, so the manager can ask as often as it
// likes.
BannerModuleImplementor* BannerController::FindAvailable() const {
    const auto found = std::ranges::find_if(modules, &EventAdsImplementor::IsAvailable);
    return found == modules.end() ? nullptr : static_cast<BannerModuleImplementor*>(*found);
}

void BannerController::ShowBanner(const std::string& placement, AdResultCallback callback) {
    if (!placement.empty()) AdvertisingPlacement = placement;
    advertisingHideCallback = callback;
    // A banner already requested is not asked for again; the caller gets Success at once.
    if (isShowing) return Report(callback, Success);
    activeBanner = FindAvailable();
    if (!activeBanner) return Report(callback, NotAvailable);
    // Means requested, not yet visible: BannerModuleImplementor::Show only notes the request, and
    // the opening can follow when a load arrives.
    isShowing = true;
    activeBanner->Show(AdvertisingPlacement);
}

void BannerController::AdvertisingServiceOnAdOpened(AdEvent params) {
    AdvertisingController::AdvertisingServiceOnAdOpened(params);
    // Emptying the stored callback keeps a later OnClosed from calling it, since Report ignores an
    // empty one.
    Report(std::exchange(advertisingHideCallback, {}), params.ActionResultType);
}

void BannerController::HideBanner(const AdResultCallback& callback) {
    // While isShowing is true, activeBanner is set, because ShowBanner raises the flag only after
    // finding a module. A second hide skips the module and still reports Success.
    if (std::exchange(isShowing, false)) std::exchange(activeBanner, nullptr)->HideBanner();
    Report(callback, Success);
}

}  // namespace QuorvaleSDK
