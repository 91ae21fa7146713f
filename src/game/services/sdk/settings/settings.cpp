/*
 * Fills the settings records from JSON files under data/Quorvale and answers a few questions about
 * them. Each ReadValue overload copies the keys of one record into its fields; reading a nested
 * record or a list leads on to the overload for that type, so Settings pulls in the whole tree.
 * The Instance methods go through LoadOnce, which reads a file at the first request and keeps the
 * result for the run. The fields therefore start with the defaults from their declarations, and
 * the file replaces what it names.
 */
#include "game/services/sdk/settings/settings.h"

#include <filesystem>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

// Goes through Set, so a switch that defaults to true raises OnChanged when the file says false,
// and stays silent when it says true.
template <class T>
static void ReadValue(const DataNode& node, Observed<T>& setting) {
    setting.Set(node.As<T>());
}

static void ReadValue(const DataNode& node, CoreSettings& core) {
    node.Read("privacyPolicy", core.IsPrivacyPolicyEnabled);
    node.Read("att", core.IsAttEnabled);
    node.Read("analytics", core.IsAnalyticsEnabled);
    node.Read("advertising", core.IsAdvertisingEnabled);
    node.Read("inAppWebPresenter", core.UseInAppWebPresenter);
}

static void ReadValue(const DataNode& node, PrivacyPolicySettings& privacy) {
    node.Read("iosPrivacyPolicyLink", privacy.IOSPrivacyPolicyLink);
    node.Read("iosTermsLink", privacy.IOSTermsLink);
    node.Read("androidPrivacyPolicyLink", privacy.AndroidPrivacyPolicyLink);
    node.Read("androidTermsLink", privacy.AndroidTermsLink);
    node.Read("useConsentForm", privacy.UseAdMobConsentForm);
}

static void ReadValue(const DataNode& node, LoggingSettings& logging) {
    node.Read("editor", logging.EditorLogLevel);
    node.Read("debugBuild", logging.DebugBuildLogLevel);
    node.Read("releaseBuild", logging.ReleaseBuildLogLevel);
}

// The name's place in kNames becomes the bit: "Banner" is at 2, so it gives 1 << 2 = 4. The order
// of the names therefore has to match the bits of AdType.
static void ReadValue(const DataNode& node, AdType& type) {
    static constexpr std::array kNames{"RewardedVideo", "Interstitial", "Banner"};
    type = AdType(1 << node.OneOf(kNames));
}

static void ReadValue(const DataNode& node, AdvertisingSettings& advertising) {
    node.Read("editorAds", advertising.IsEditorAdsEnabled);
    node.Read("ironSource", advertising.IsIronSourceEnabled);
    node.Read("appLovin", advertising.IsAppLovinEnabled);
    // The field starts with all three types, so it is cleared before the listed ones are added;
    // otherwise a list could not switch a type off. "RewardedVideo" and "Banner" give 1 | 4 = 5,
    // without the 2 of "Interstitial". If Read finds no list, the default stays.
    if (std::vector<AdType> types; node.Read("supportedAdModules", types)) {
        advertising.SupportedAdModules = AdType::None;
        for (const AdType type : types) advertising.SupportedAdModules = advertising.SupportedAdModules | type;
    }
}

// The type and the Android id are required because AdUnitId searches by the one and returns the
// other.
static void ReadValue(const DataNode& node, AdModuleSettings& module) {
    node.Require("type", module.adType);
    node.Read("iosAdUnitId", module.iosAdUnitId);
    node.Require("androidAdUnitId", module.androidAdUnitId);
}

static void ReadValue(const DataNode& node, AppLovinSdkSettings& appLovin) {
    node.Read("sdkKey", appLovin.SdkKey);
    node.Read("adModules", appLovin.adModules);
    node.Read("bannerPosition", appLovin.AppLovinBannerPosition);
    node.Read("bannerBackgroundColor", appLovin.BannerBackgroundColor);
}

static void ReadValue(const DataNode& node, AnalyticsSettings& analytics) {
    node.Read("useLegacyEventSystem", analytics.useLegacyEventSystem);
    node.Read("facebook", analytics.isFacebookEnabled);
    node.Read("gameAnalytics", analytics.isGameAnalyticsEnabled);
    node.Read("appMetrica", analytics.isAppMetricaEnabled);
    node.Read("appsFlyer", analytics.isAppsFlyerEnabled);
    node.Read("firebase", analytics.isFirebaseEnabled);
    node.Read("mivrel", analytics.isMivrelAnalyticsEnabled);
    node.Read("heartbeatsInterval", analytics.heartbeatsInterval);
    // Runs whether or not the key was there: the default of 30 passes unchanged, and an interval
    // of -5 becomes 0.
    analytics.heartbeatsInterval = std::clamp(analytics.heartbeatsInterval, 0.0f, 2147483648.0f);
}

static void ReadValue(const DataNode& node, FirebaseSettings& firebase) {
    static constexpr std::array kNames{"Analytics", "Crashlytics", "RemoteConfig"};
    int modules = 0;
    // The places in kNames match the bits of FirebaseModule: "Analytics" and "RemoteConfig" give 1
    // | 4 = 5. A name listed twice changes nothing. The bits are gathered first and set once, so
    // OnChanged is raised at most once and not with a half-read value.
    for (const DataNode& name : node["activeModules"].Items()) modules |= 1 << name.OneOf(kNames);
    firebase.ActiveModules.Set(modules);
}

// A record that holds nothing but texts.
static void ReadTexts(const DataNode& root, std::string_view record,
                      std::initializer_list<std::pair<const char*, std::string*>> texts) {
    // Without the record its texts keep their defaults, such as "EU1" for the mivrel server names.
    // The pointers lead straight into the caller's Settings.
    if (const auto node = root.Find(record))
        for (const auto& [key, text] : texts) node->Read(key, *text);
}

static void ReadValue(const DataNode& node, Settings& s) {
    node.Read("appIcon", s.AppIconTexture);
    node.Read("core", s.core);
    node.Read("privacyPolicy", s.privacyPolicy);
    node.Read("logging", s.logging);
    node.Read("advertising", s.advertising);
    node.Read("appLovin", s.appLovin);
    node.Read("analytics", s.analytics);
    node.Read("firebase", s.firebase);
    ReadTexts(node, "ironSource",
              {{"iosAppKey", &s.ironSource.iosAppKey}, {"androidAppKey", &s.ironSource.androidAppKey}});
    ReadTexts(node, "adMob", {{"iosAppId", &s.adMob.iosAppId}, {"androidAppId", &s.adMob.androidAppId}});
    ReadTexts(node, "appMetrica", {{"apiKey", &s.appMetrica.appMetricaApiKey}});
    ReadTexts(node, "appsFlyer",
              {{"devKey", &s.appsFlyer.appsFlyerDevKey},
               {"androidDevKey", &s.appsFlyer.appsFlyerAndroidDevKey},
               {"iosAppId", &s.appsFlyer.iosAppId}});
    ReadTexts(
        node, "facebook",
        {{"appName", &s.facebook.appName}, {"appId", &s.facebook.appId}, {"clientToken", &s.facebook.clientToken}});
    ReadTexts(node, "gameAnalytics",
              {{"iosGameKey", &s.gameAnalytics.iosGameKey},
               {"iosSecretKey", &s.gameAnalytics.iosSecretKey},
               {"androidGameKey", &s.gameAnalytics.androidGameKey},
               {"androidSecretKey", &s.gameAnalytics.androidSecretKey}});
    ReadTexts(node, "mivrel",
              {{"iosApiKey", &s.mivrel.iosApiKey},
               {"androidApiKey", &s.mivrel.androidApiKey},
               {"iosServerName", &s.mivrel.iosServerName},
               {"androidServerName", &s.mivrel.adnroidServerName}});
}

static void ReadValue(const DataNode& node, AdaptersData& adapters) {
    for (const auto& [name, version] : node.Members()) adapters.Data.push_back({name, version.As<std::string>()});
}

// The member names are the config keys themselves, so a new default needs no change here. Should a
// key come twice, the later value wins.
static void ReadValue(const DataNode& node, RemoteConfigDefaults& config) {
    for (const auto& [key, value] : node.Members()) config.defaults[key] = value.As<std::string>();
}

namespace {

// A template, so that each asset type gets a PerRun slot of its own.
template <class T>
struct SingletonDataAsset {
    // Empty until the first request, which is how LoadOnce tells "not loaded yet" from "loaded
    // with defaults".
    std::optional<T> instance;
};

enum class IfMissing { Warn, StayQuiet };

// Returns the kept instance if there is one, otherwise builds it from the file or from defaults.
// The file name comes without folder and extension: "AdaptersData" becomes
// data/Quorvale/AdaptersData.json.
template <class T>
T& LoadOnce(const std::string& fileName, IfMissing ifMissing) {
    std::optional<T>& instance = PerRun<SingletonDataAsset<T>>().instance;
    if (instance) return *instance;
    const std::string path = "data/Quorvale/" + fileName + ".json";
    if (std::filesystem::exists(AssetPath(path))) return instance.emplace(LoadData<T>(path));
    if (ifMissing == IfMissing::Warn) Log::Warning("No instance of " + fileName + " found, using default values");
    // The defaults are kept like a loaded file, so the warning comes once per run and a file added
    // later in the run is not picked up.
    return instance.emplace();
}

}  // namespace

Settings& Settings::Instance() { return LoadOnce<Settings>("QuorvaleSDKSettings", IfMissing::StayQuiet); }

const AdaptersData& AdaptersData::Instance() { return LoadOnce<AdaptersData>("AdaptersData", IfMissing::Warn); }

const RemoteConfigDefaults& RemoteConfigDefaults::Instance() {
    return LoadOnce<RemoteConfigDefaults>("RemoteConfigDefaults", IfMissing::Warn);
}

// The search stops at the first match, so a second entry for the same type has no effect. The
// default entries have a type but no ids, so an empty result can also mean an entry whose id was
// not filled in.
std::string AppLovinSdkSettings::AdUnitId(AdType type) const {
    const auto found = std::ranges::find(adModules, type, &AdModuleSettings::adType);
    return found == adModules.end() ? "" : found->androidAdUnitId;
}

// Looks at the switches of the single services only; CoreSettings::IsAnalyticsEnabled is a
// separate one and has to be asked for itself.
bool AnalyticsSettings::IsAnyAnalyticsEnabled() const {
    return isFacebookEnabled || isGameAnalyticsEnabled || isAppMetricaEnabled || isAppsFlyerEnabled ||
           isFirebaseEnabled || isMivrelAnalyticsEnabled;
}

// The switch comes from the shared Settings, not from the record this is called on, so a call may
// load the file. It must not be called from a ReadValue, where that instance is not set yet. All
// asked bits must be active: with 5 active, asking for 3 gives 5 & 3 = 1, hence false.
bool FirebaseSettings::IsModuleActive(FirebaseModule module) const {
    const int bits = static_cast<int>(module);
    return Settings::Instance().analytics.isFirebaseEnabled && (ActiveModules & bits) == bits;
}

}  // namespace QuorvaleSDK
