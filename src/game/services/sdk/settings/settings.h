// Every switch and key of the SDK, read from data/Quorvale/QuorvaleSDKSettings.json. Only the records
// of areas that are switched on get bound on the locator; that is how the installers tell.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "game/services/sdk/ads/ad_types.h"
#include "game/services/sdk/settings/observed.h"
#include "game/services/vendors/ad_mediation.h"

constexpr auto EnumNames(LogLevel) { return std::array{"Info", "Warning", "Error"}; }

namespace QuorvaleSDK {

namespace QuorvaleConstants {

inline constexpr const char* kIronSourceServiceName = "IronSource";
inline constexpr const char* kAppLovinServiceName = "AppLovin";
inline constexpr const char* kEditorServiceName = "Editor";

}  // namespace QuorvaleConstants

struct CoreSettings {
    Observed<bool> IsPrivacyPolicyEnabled = true;
    Observed<bool> IsAttEnabled = true;
    Observed<bool> IsAnalyticsEnabled = true;
    Observed<bool> IsAdvertisingEnabled = true;
    Observed<bool> UseInAppWebPresenter = true;
};

struct PrivacyPolicySettings {
    Template<> PrivacyPolicyPrefab;  // content fills this
    std::string IOSPrivacyPolicyLink, IOSTermsLink;
    std::string AndroidPrivacyPolicyLink, AndroidTermsLink;
    Observed<bool> UseAdMobConsentForm;
};

struct LoggingSettings {
    LogLevel EditorLogLevel = LogLevel::Info;
    LogLevel DebugBuildLogLevel = LogLevel::Info;
    LogLevel ReleaseBuildLogLevel = LogLevel::Info;

    LogLevel CurrentLogLevel() const { return ReleaseBuildLogLevel; }
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() == LogLevel::Info; }
};

struct AdvertisingSettings {
    Observed<bool> IsEditorAdsEnabled, IsIronSourceEnabled, IsAppLovinEnabled;
    AdType SupportedAdModules = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;

    bool IsAnyAdsEnabled() const { return IsAppLovinEnabled || IsIronSourceEnabled || IsEditorAdsEnabled; }
    bool IsAdTypeEnabled(AdType type) const { return (SupportedAdModules | type) == SupportedAdModules; }
};

struct AdModuleSettings {
    AdType adType = AdType::None;
    std::string iosAdUnitId, androidAdUnitId;
};

struct AppLovinSdkSettings {
    std::string SdkKey;
    std::vector<AdModuleSettings> adModules{{AdType::Banner}, {AdType::Interstitial}, {AdType::RewardedVideo}};
    BannerPosition AppLovinBannerPosition = BannerPosition::BottomCenter;
    Color BannerBackgroundColor = kClear;

    // The Android id of the type's first entry; empty if it has none.
    std::string AdUnitId(AdType type) const;
};

struct IronSourceSettings {
    std::string iosAppKey, androidAppKey;
};

struct AdMobSettings {
    std::string iosAppId, androidAppId;
};

struct AnalyticsSettings {
    bool useLegacyEventSystem = false;
    Observed<bool> isFacebookEnabled, isGameAnalyticsEnabled, isAppMetricaEnabled, isAppsFlyerEnabled,
        isFirebaseEnabled, isMivrelAnalyticsEnabled;
    float heartbeatsInterval = 30;  // seconds

    bool IsAnyAnalyticsEnabled() const;
};

struct AppMetricaSettings {
    std::string appMetricaApiKey;
};

struct AppsFlyerSettings {
    std::string appsFlyerDevKey, appsFlyerAndroidDevKey, iosAppId;
};

struct FacebookSDKSettings {
    std::string appName, appId, clientToken;
};

struct GameAnalyticsSettings {
    std::string iosGameKey, iosSecretKey, androidGameKey, androidSecretKey;
};

enum class FirebaseModule { None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4 };

struct FirebaseSettings {
    Observed<int> ActiveModules;  // FirebaseModule bits

    // False for all of them while Firebase is switched off.
    bool IsModuleActive(FirebaseModule module) const;
};

struct MivrelAnalyticsSettings {
    static constexpr const char* kDefaultServerName = "EU1";

    std::string iosApiKey, androidApiKey;
    std::string iosServerName = kDefaultServerName;
    std::string adnroidServerName = kDefaultServerName;
};

struct Settings {
    // Loaded on first use. Without the file, the defaults above.
    static Settings& Instance();

    std::string AppIconTexture;  // a sprite's name; empty for the privacy window's own icon
    CoreSettings core;
    PrivacyPolicySettings privacyPolicy;
    LoggingSettings logging;
    AnalyticsSettings analytics;
    FacebookSDKSettings facebook;
    GameAnalyticsSettings gameAnalytics;
    AppMetricaSettings appMetrica;
    FirebaseSettings firebase;
    AppsFlyerSettings appsFlyer;
    MivrelAnalyticsSettings mivrel;
    AdvertisingSettings advertising;
    IronSourceSettings ironSource;
    AppLovinSdkSettings appLovin;
    AdMobSettings adMob;
};

// The two lesser data assets load on first use too; a missing one is a warning, and empty.

// The mediation's ad-network adapters, for the debug window.
struct AdaptersData {
    struct AdapterInfo {
        std::string Name, Version;
    };

    static const AdaptersData& Instance();

    std::vector<AdapterInfo> Data;
};

struct RemoteConfigDefaults {
    static const RemoteConfigDefaults& Instance();

    std::map<std::string, std::string> defaults;
};

}  // namespace QuorvaleSDK
