/*
 * Puts the SDK's base into a locator: the logger, the settings records and ModulesInitializer. The
 * first two installers are instant and run as soon as they are added, while the third waits for
 * ProcessInstallers. The records belong to the one Settings instance, so whoever resolves them
 * shares the same data.
 */
#include "game/services/sdk/locator/core_installers.h"

#include "game/services/sdk/logger.h"
#include "game/services/sdk/modules_initializer.h"
#include "game/services/sdk/settings/settings.h"

namespace QuorvaleSDK {

void LoggerInstaller::Install(ServiceLocator& locator) {
    locator.Bind<LoggingSettings>().FromInstance(&Settings::Instance().logging);
    // Created on the first Resolve, when it reads its LoggingSettings, so that binding must exist
    // by then.
    locator.Bind<Logger>().AsSingleton();
}

void SettingsInstaller::Install(ServiceLocator& locator) {
    // The contract is the argument's own type. Two records of the same type would clash, and the
    // second would be skipped with a warning.
    const auto bind = [&]<class Record>(Record& record) { locator.Bind<Record>().FromInstance(&record); };
    Settings& settings = Settings::Instance();
    bind(settings);
    bind(settings.core);
    if (settings.core.IsPrivacyPolicyEnabled) bind(settings.privacyPolicy);

    AnalyticsSettings& analytics = settings.analytics;
    // Both the core switch and at least one service are needed. With IsAnalyticsEnabled false, a
    // true isFirebaseEnabled binds nothing, and Resolve then gives null for these records.
    if (settings.core.IsAnalyticsEnabled && analytics.IsAnyAnalyticsEnabled()) {
        bind(analytics);
        if (analytics.isMivrelAnalyticsEnabled) bind(settings.mivrel);
        if (analytics.isFacebookEnabled) bind(settings.facebook);
        if (analytics.isGameAnalyticsEnabled) bind(settings.gameAnalytics);
        if (analytics.isFirebaseEnabled) bind(settings.firebase);
        if (analytics.isAppsFlyerEnabled) bind(settings.appsFlyer);
        if (analytics.isAppMetricaEnabled) bind(settings.appMetrica);
    }

    AdvertisingSettings& advertising = settings.advertising;
    if (settings.core.IsAdvertisingEnabled && advertising.IsAnyAdsEnabled()) {
        bind(advertising);
        if (advertising.IsAppLovinEnabled) bind(settings.appLovin);
        if (advertising.IsIronSourceEnabled) bind(settings.ironSource);
    }
}

void ModulesInitializerInstaller::Install(ServiceLocator& locator) { locator.Bind<ModulesInitializer>().AsSingleton(); }

}  // namespace QuorvaleSDK
