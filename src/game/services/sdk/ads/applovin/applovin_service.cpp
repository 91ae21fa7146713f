/*
 * Configures the ad mediation from the settings and the consent state, then starts it with the ad
 * unit ids of the supported modules. The outcome arrives in OnSdkInitialized, which reports it
 * and, on success, initializes those modules. StartService subscribes to that callback before it
 * configures or starts anything. The Facebook adapter, where one is bound, is started ahead of the
 * mediation.
 */
#include "game/services/sdk/ads/applovin/applovin_service.h"

#include "game/services/sdk/privacy/consent_manager.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/vendors/ad_mediation.h"

namespace QuorvaleSDK {

std::string AppLovinAdvertisingServiceImplementor::ServiceName() const {
    return QuorvaleConstants::kAppLovinServiceName;
}

void AppLovinAdvertisingServiceImplementor::StartService(bool) {
    ServiceLocator& locator = Quorvale::ServiceLocator();
    const auto& settings = locator.Require<AppLovinSdkSettings>();
    const auto* consent = locator.Resolve<AdMobConsentManager>();
    auto& mediation = Vendor<IAdMediation>();
    mediation.OnInitialized.Add(this, &AppLovinAdvertisingServiceImplementor::OnSdkInitialized);
    // Where consent can be changed we never claim it, whatever was answered. Review before a real network is bound.
    mediation.Configure({.hasUserConsent = !consent || !consent->IsUserConsentMutable(),
                         .sdkKey = settings.SdkKey,
                         .verboseLogging = locator.Require<LoggingSettings>().IsExternalSdkInfoLogEnabled()});

    // The data processing options are set before the library starts, and both come before the
    // mediation's own start. A missing adapter only logs a warning, and the start goes on.
    if (auto* adapter = locator.Resolve<FacebookAdsAdapter>()) {
        adapter->SetDataProcessingOptions();
        adapter->Initialize();
    } else {
        Quorvale::Logger().LogWarning("Facebook Ads Adapter is missing");
    }

    std::vector<std::string> adUnitIds;
    for (const EventAdsImplementor* module : SupportedAdsModules)
        adUnitIds.push_back(settings.AdUnitId(module->adType));
    mediation.Initialize(adUnitIds);
}

void AppLovinAdvertisingServiceImplementor::OnSdkInitialized(bool isSuccessful) {
    isInitialized = isSuccessful;
    OnServiceInitialized(isSuccessful ? InitializationStatus::Success : InitializationStatus::Failed);
    // After a failure no module is initialized, so none of them subscribes to the mediation or
    // requests an ad.
    if (!isSuccessful) return;
    for (EventAdsImplementor* module : SupportedAdsModules) module->Initialize();
}

void AppLovinAdvertisingServiceImplementor::ValidateIntegration() {
    if (isInitialized) Vendor<IAdMediation>().ShowMediationDebugger();
    else Quorvale::Logger().LogWarning(ServiceName() + " is not initialized yet.");
}

void FacebookAdsAdapter::Initialize() {
    // The exchange sets the flag and returns its old value, so a second call does nothing.
    if (std::exchange(isInitialized, true)) return;
    Quorvale::Logger().LogInfo("Initializing Facebook Ads Adapter: " + Vendor<IAudienceNetwork>().Version());
    Vendor<IAudienceNetwork>().Initialize();
}

void FacebookAdsAdapter::SetDataProcessingOptions() {
    Quorvale::Logger().LogInfo("Enable Facebook Audience Network LDU");
    Vendor<IAudienceNetwork>().SetDataProcessingOptions({"LDU"}, 0, 0);
}

}  // namespace QuorvaleSDK
