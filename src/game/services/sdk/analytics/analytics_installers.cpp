/*
 * Decides which analytics services and vendors exist and connects them. The module installer binds
 * the shared services and then waits for the manager to start the vendors. Each vendor's installer
 * binds its service if its settings are present, and adds the writers and listeners only once that
 * vendor reports a successful start. The ads service is bound only when ads are enabled, so code
 * that uses it has to allow for its absence.
 */
#include "game/services/sdk/analytics/analytics_installers.h"

#include "game/services/sdk/analytics/ad_event_writers.h"
#include "game/services/sdk/analytics/game_analytics.h"
#include "game/services/sdk/analytics/heartbeats.h"
#include "game/services/sdk/analytics/user_analytics.h"
#include "game/services/sdk/analytics/vendors/apps_flyer_listener.h"
#include "game/services/sdk/analytics/vendors/vendor_services.h"
#include "game/services/sdk/init_observer.h"
#include "game/services/sdk/privacy/att_service.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"

namespace QuorvaleSDK {

namespace {

constexpr std::array kAdTypes{AdType::Banner, AdType::Interstitial, AdType::RewardedVideo};

class AnalyticsModuleInstaller : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Analytics; }

    // Needs the core switch, bound analytics settings and at least one analytics service enabled
    // in them. Missing analytics settings simply mean no module.
    bool IsModuleNeedToBeInstalled(ServiceLocator& locator) const override {
        const auto* settings = locator.Resolve<AnalyticsSettings>();
        return locator.Require<CoreSettings>().IsAnalyticsEnabled && settings && settings->IsAnyAnalyticsEnabled();
    }

    void InstallModule(ServiceLocator& locator) override {
        locator.Bind<AnalyticsUserService>().AsSingleton();
        locator.Bind<AnalyticsGameService>().AsSingleton();
        locator.Bind<HeartbeatService>().AsSingleton();
        locator.Bind<AnalyticsManager>().AsSingleton();
        const auto* advertising = locator.Resolve<AdvertisingSettings>();
        // Without this binding the vendor installers find no ads service and add no ad writers.
        if (advertising && advertising->IsAnyAdsEnabled()) locator.Bind<AnalyticsAdsService>().AsSingleton();
    }

    Routine Initialize(ServiceLocator& locator) override {
        GameObject& parent = locator.Require<Quorvale>().object->AddChild("AnalyticsManager");
        // The manager reads the tracking flag from these settings in its Initialize, so they must
        // be bound before that call.
        locator.Bind<AnalyticsManagerSettings>().FromInstance(
            std::make_shared<AnalyticsManagerSettings>(AnalyticsManagerSettings{IsTrackingEnabled(locator), &parent}));
        auto& manager = locator.Require<AnalyticsManager>();
        // The vendors may finish starting in later frames, so the routine checks once a frame and
        // ends when the manager reports that it is initialized.
        manager.Initialize();
        while (!manager.IsInitialized()) co_await NextFrame();
    }
};

// A vendor's settings are bound only when it is switched on.
template <class VendorSettings, class Service>
class AbstractAnalyticsInstaller : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AnalyticsService; }

    void Install(ServiceLocator& locator) override {
        // A vendor that is switched off is not bound at all, so the manager never finds it among
        // the IAnalytics services.
        if (!locator.Resolve<VendorSettings>()) return;
        // Listing the service as IAnalytics is what lets AnalyticsManager::Initialize collect
        // every vendor without knowing its type.
        locator.Bind<Service>().AsSingleton().template ListedAs<IAnalytics>();
        IAnalytics& vendor = locator.Require<Service>();
        // The locator and the vendor are captured by reference and must outlive this subscription.
        // After a failure it stays in place, so a later success would still install the writers.
        vendor.OnServiceInitialized.Add(this, [this, &locator, &vendor](InitializationStatus status) {
            if (status != InitializationStatus::Success) return;
            // Ends the subscription first, so a repeated success does not add the same writers
            // twice.
            vendor.OnServiceInitialized.RemoveAll(this);
            InstallAnalytics(locator, vendor);
        });
    }

    virtual void InstallAnalytics(ServiceLocator&, IAnalytics&) {}
};

// One writer for each type of ad that the settings enable, if there are ads at all.
template <class Writer, class... Arguments>
void InstallAnalyticsAds(ServiceLocator& locator, Arguments&... arguments) {
    // Without an ads service the loop does nothing. The pointer is tested before the advertising
    // settings are required, since those may be missing as well.
    auto* ads = locator.Resolve<AnalyticsAdsService>();
    for (const AdType type : kAdTypes)
        if (ads && locator.Require<AdvertisingSettings>().IsAdTypeEnabled(type))
            ads->AddAnalyticsAds(std::make_unique<Writer>(arguments...), type);
}

// Registers the vendor for the mediation's start events as well as for ad steps. Each enabled type
// gets its own writer, so num and retry are counted apart for each type and vendor.
void InstallAdCounters(ServiceLocator& locator, IAnalytics& vendor) {
    if (auto* ads = locator.Resolve<AnalyticsAdsService>()) ads->AddAnalyticsAdMediations(vendor);
    InstallAnalyticsAds<AnalyticsAdsWithCounters>(locator, locator.Require<AnalyticsGameService>(), vendor);
}

void InstallLevelMilestones(ServiceLocator& locator, IAnalytics& vendor) {
    auto& game = locator.Require<AnalyticsGameService>();
    game.AddAnalyticsGame(std::make_unique<MilestoneAnalyticsGame>(game, vendor));
}

class AppMetricaInstaller : public AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService> {
    void InstallAnalytics(ServiceLocator& locator, IAnalytics& vendor) override {
        InstallAdCounters(locator, vendor);
        locator.Require<AnalyticsGameService>().AddAnalyticsGame(
            std::make_unique<EveryLevelAnalyticsGame>(vendor, "AppMetricaAnalyticsGame"));
    }
};

class AppsFlyerInstaller : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService> {
    void InstallAnalytics(ServiceLocator& locator, IAnalytics& vendor) override {
        // This vendor gets milestones and revenue instead of every ad step, and it is not
        // registered for the mediation's start events.
        InstallAnalyticsAds<AppsFlyerAnalyticsAds>(locator, vendor);
        InstallLevelMilestones(locator, vendor);
        locator.Require<AnalyticsUserService>().RegisterConversionSource(locator.Require<AppsFlyerListener>());
    }
};

// The one vendor here that also receives heartbeats, user data and conversions, besides the ad
// counters and its own level events.
class MivrelAnalyticsInstaller : public AbstractAnalyticsInstaller<MivrelAnalyticsSettings, MivrelAnalyticsService> {
    void InstallAnalytics(ServiceLocator& locator, IAnalytics& vendor) override {
        InstallAdCounters(locator, vendor);
        locator.Require<AnalyticsGameService>().AddAnalyticsGame(std::make_unique<MivrelAnalyticsGame>(vendor));
        locator.Require<HeartbeatService>().RegisterHeartbeatListener(vendor);
        locator.Require<AnalyticsUserService>().AddAnalyticsUser(vendor);
        locator.Require<AnalyticsUserService>().AddAnalyticsConversion(vendor);
    }
};

class FirebaseInstaller : public AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService> {
    void InstallAnalytics(ServiceLocator& locator, IAnalytics& vendor) override {
        // Every type, enabled or not.
        if (auto* ads = locator.Resolve<AnalyticsAdsService>())
            for (const AdType type : kAdTypes)
                ads->AddAnalyticsAds(std::make_unique<FirebaseAnalyticsAds>(vendor), type);
        InstallLevelMilestones(locator, vendor);
    }
};

// These two only run their vendor's library.
using FacebookInstaller = AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService>;
using GameAnalyticsInstaller = AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService>;

}  // namespace

void AnalyticsManager::Initialize() {
    ServiceLocator& locator = Quorvale::ServiceLocator();
    const std::vector<IAnalytics*> vendors = locator.ResolveMany<IAnalytics>();
    // Each vendor is observed before InitializeServices starts any of them, so that a result
    // reported during the start is not missed.
    for (IAnalytics* vendor : vendors)
        locator.Require<InitObserver>().SubscribeToInitializer(vendor, ModuleType::Analytics);
    InitializeServices({vendors.begin(), vendors.end()}, locator.Require<AnalyticsManagerSettings>().IsTrackingEnabled);
}

// The status is ignored, so the user info is sent after a failed start too.
void AnalyticsManager::BeforeInitializationCallback(InitializationStatus) {
    Quorvale::ServiceLocator().Require<AnalyticsUserService>().SendUserInfo();
}

// Heartbeats also start whatever the status was.
void AnalyticsManager::AfterInitializationCallback(InitializationStatus) {
    Quorvale::ServiceLocator().Require<HeartbeatService>().StartCollecting();
}

void ConfigureAnalyticsModule(ServiceLocator& locator) {
    // Bound even if the analytics module is not installed, unlike HeartbeatService, which
    // InstallModule binds.
    locator.Bind<HeartbeatCurrentValues>().AsSingleton();
    locator.AddInstaller(std::make_unique<AnalyticsModuleInstaller>());
}

// Vendors of equal priority start in this order.
void ConfigureAnalyticsVendors(ServiceLocator& locator) {
    // All vendors are added without a check here, as each installer looks for its own settings
    // when it runs.
    locator.AddInstaller(std::make_unique<AppMetricaInstaller>());
    locator.AddInstaller(std::make_unique<AppsFlyerInstaller>());
    locator.AddInstaller(std::make_unique<MivrelAnalyticsInstaller>());
    locator.AddInstaller(std::make_unique<FacebookInstaller>());
    locator.AddInstaller(std::make_unique<FirebaseInstaller>());
    locator.AddInstaller(std::make_unique<GameAnalyticsInstaller>());
}

}  // namespace QuorvaleSDK
