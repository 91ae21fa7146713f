/*
 * Decides from the settings which parts of advertising exist and binds them in the locator. One
 * installer binds the controllers and the manager and starts them; the others bind the mediation
 * with its ad modules, and the adapter. They meet in the locator: the manager collects whatever is
 * listed as IAdvertisingService, and the controllers take the modules from each service's list.
 * The services must therefore be bound, with their lists filled, before the manager is
 * initialized.
 */
#include "game/services/sdk/ads/advertising_installers.h"

#include "game/services/sdk/ads/advertising_manager.h"
#include "game/services/sdk/ads/applovin/applovin_modules.h"
#include "game/services/sdk/ads/applovin/applovin_service.h"
#include "game/services/sdk/ads/quorvale_advertising.h"
#include "game/services/sdk/modules_initializer.h"
#include "game/services/sdk/privacy/att_service.h"
#include "game/services/sdk/settings/settings.h"

namespace QuorvaleSDK {

namespace {

class AdvertisingModuleInstaller : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Advertising; }

    bool IsModuleNeedToBeInstalled(ServiceLocator& locator) const override {
        // The advertising settings may be absent, which counts as disabled. The core settings are
        // required.
        const auto* settings = locator.Resolve<AdvertisingSettings>();
        return locator.Require<CoreSettings>().IsAdvertisingEnabled && settings && settings->IsAnyAdsEnabled();
    }

    void InstallModule(ServiceLocator& locator) override {
        // The manager requires all three controllers when it resolves its dependencies, so they
        // have to be bound by then.
        locator.Bind<BannerController>().AsSingleton();
        locator.Bind<InterstitialController>().AsSingleton();
        locator.Bind<RewardedVideoController>().AsSingleton();
        locator.Bind<AdvertisingManager>().AsSingleton();
    }

    Routine Initialize(ServiceLocator& locator) override {
        auto& manager = locator.Require<AdvertisingManager>();
        manager.Initialize(IsTrackingEnabled(locator));
        // Created here rather than on first use, so it exists while the services are still
        // starting. The loop below then yields one frame at a time until the manager reports that
        // it is initialized.
        locator.Bind<QuorvaleAdvertising>().AsSingleton(Creation::AtOnce);
        while (!manager.IsInitialized()) co_await NextFrame();
    }
};

class AppLovinInstaller : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(ServiceLocator& locator) override {
        const auto* settings = locator.Resolve<AdvertisingSettings>();
        // The flag alone is not enough: without the SDK settings neither the service nor its
        // modules are bound.
        if (!settings || !settings->IsAppLovinEnabled || !locator.Resolve<AppLovinSdkSettings>()) return;
        // The listing is what lets the manager find this service through ResolveMany. The binding
        // must precede the modules, since each of them is added to the list of this service.
        locator.Bind<AppLovinAdvertisingServiceImplementor>().AsSingleton().ListedAs<IAdvertisingService>();
        InstallAdImplementor<AppLovinRewardedVideoModuleImplementor>(locator, AdType::RewardedVideo);
        InstallAdImplementor<AppLovinInterstitialModuleImplementor>(locator, AdType::Interstitial);
        InstallAdImplementor<AppLovinBannerModuleImplementor>(locator, AdType::Banner);
    }

    template <class AdModule>
    static void InstallAdImplementor(ServiceLocator& locator, AdType type) {
        // A disabled type gets no module, so its controller finds nothing in this service to
        // listen to or show.
        if (!locator.Require<AdvertisingSettings>().IsAdTypeEnabled(type)) return;
        locator.Bind<AdModule>().AsSingleton();
        // The list holds a bare pointer to the locator's singleton and does not own it.
        locator.Require<AppLovinAdvertisingServiceImplementor>().SupportedAdsModules.push_back(
            &locator.Require<AdModule>());
    }
};

class FacebookAdsAdapterInstaller : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(ServiceLocator& locator) override {
        const auto* settings = locator.Resolve<AdvertisingSettings>();
        // Either mediation is reason enough, and with both enabled the adapter is still bound
        // once.
        if (settings && (settings->IsIronSourceEnabled || settings->IsAppLovinEnabled))
            locator.Bind<FacebookAdsAdapter>().AsSingleton();
    }
};

}  // namespace

// Ownership of each installer passes to the locator.
void ConfigureAdvertising(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<AdvertisingModuleInstaller>());
    locator.AddInstaller(std::make_unique<AppLovinInstaller>());
    locator.AddInstaller(std::make_unique<FacebookAdsAdapterInstaller>());
}

}  // namespace QuorvaleSDK
