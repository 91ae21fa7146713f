/*
 * Fills the settings page's panels with values from the current settings. An Initialize copies
 * them once into labels and yes/no rows, so later changes do not show until the panel is made
 * again. The consent panel differs: it asks a live manager through the locator and keeps watching
 * it. Keys and tokens are passed through Masked before they are shown, and iOS parts are hidden in
 * favour of the Android ones.
 */
#include "game/services/sdk/debug/settings_panels.h"

#include "engine/ui/label.h"
#include "game/services/sdk/debug/debug_widgets.h"
#include "game/services/sdk/privacy/consent_manager.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

namespace {

// What is configured, which says nothing about whether a service has actually started.
const Settings& Current() { return Settings::Instance(); }

// This and the two helpers below skip a reference that is not set, so a panel may leave out parts
// it does not need.
void Show(const Ref<GameObject>& part, bool isShown) {
    if (part) part->SetActive(isShown);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetRow(const Ref<BoolData>& row, bool value) {
    if (row) row->Initialize(value);
}

}  // namespace

void AdvertisingSettingsDebugPanel::Initialize() {
    const AdvertisingSettings& advertising = Current().advertising;
    SetRow(editorAdsAvailabilityData, advertising.IsEditorAdsEnabled);
    SetRow(ironSourceAdsAvailabilityData, advertising.IsIronSourceEnabled);
    SetRow(applovinAdsAvailabilityData, advertising.IsAppLovinEnabled);
    const bool isAnyEnabled = advertising.IsAnyAdsEnabled();
    Show(modulesHeader, isAnyEnabled);
    const std::pair<const Ref<BoolData>&, AdType> rows[] = {{bannerAdsAvailabilityData, AdType::Banner},
                                                            {interstitialAdsAvailabilityData, AdType::Interstitial},
                                                            {rewardedVideoAdsAvailabilityData, AdType::RewardedVideo}};
    for (const auto& [row, type] : rows) {
        // With no ad network enabled the module rows are hidden along with their header, and their
        // values are left alone.
        if (row) row->object->SetActive(isAnyEnabled);
        // Adding a type that is already in the mask changes nothing, which is the test. With
        // made-up bits, a mask of 5 and a type of 4 give 5, so the row says yes; a type of 2 gives
        // 7, so it says no.
        if (isAnyEnabled) SetRow(row, (advertising.SupportedAdModules | type) == advertising.SupportedAdModules);
    }
}

void AppLovinModuleSettingsDebug::SetTitleText(const std::string& text) { SetText(titleText, text); }

void AppLovinModuleSettingsDebug::SetIosModuleIdKey(const std::string& id) {
    Show(iosModuleTextRoot, true);
    // The row grows by the height of the part just shown: a size delta of 100 and a part 30 high
    // give 130. Each call adds again, so call it once for a row.
    moduleRect->SetSizeDelta(moduleRect->SizeDelta() + Vec2(0, UiRect::Of(*iosModuleTextRoot).Size().y));
    SetText(iosModuleIdText, id);
}

// Grows the row in the same way as the iOS setter, so a row given both ids makes room for both.
void AppLovinModuleSettingsDebug::SetAndroidModuleIdKey(const std::string& id) {
    Show(androidModuleTextRoot, true);
    moduleRect->SetSizeDelta(moduleRect->SizeDelta() + Vec2(0, UiRect::Of(*androidModuleTextRoot).Size().y));
    SetText(androidModuleIdText, id);
}

float AppLovinModuleSettingsDebug::GetRectHeight() const { return moduleRect->Size().y; }

void AppLovinAdapterDataPanel::Init(const std::string& name, const std::string& version) {
    SetText(adapterName, name);
    SetText(adapterVersion, version);
}

void AppLovinSettingsDebugPanel::Initialize() {
    const AppLovinSdkSettings& appLovin = Current().appLovin;
    SetText(sdkKeyText, Masked(appLovin.SdkKey));
    // This list sets the order on screen, whatever the order in the settings. A type without an
    // entry there gets no row.
    for (const AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner}) {
        const auto entry = std::ranges::find(appLovin.adModules, type, &AdModuleSettings::adType);
        if (entry == appLovin.adModules.end() || !modulePrefab) continue;
        AppLovinModuleSettingsDebug& row = modulePrefab.Instantiate(modulesRootRect->object);
        row.SetTitleText(NameOf(type));
        row.SetAndroidModuleIdKey(entry->androidAdUnitId);
        // Read after the id has been set, because that call changes the row's height; the
        // container then grows by the full height.
        modulesRootRect->SetSizeDelta(modulesRootRect->SizeDelta() + Vec2(0, row.GetRectHeight()));
    }
    Show(iosAdMobAppIDPanel, false);
    Show(androidAdMobAppIDPanel, true);
    SetText(androidAdMobAppIDText, Current().adMob.androidAppId);
    // Just the adapter list depends on this template, so it comes last and the rest is filled in
    // either way.
    if (!adapterDataPanel) return;
    for (const AdaptersData::AdapterInfo& adapter : AdaptersData::Instance().Data)
        adapterDataPanel.Instantiate(adaptersContent).Init(adapter.Name, adapter.Version);
}

void LoggingSettingsDebugPanel::Initialize() { SetText(logLevelText, ToText(Current().logging.CurrentLogLevel())); }

// The manager may not be bound, for instance when the consent form is not in use. Both rows then
// say no and the version stays empty.
void ConsentManagerDebugPanel::OnEnable() {
    const AdMobConsentManager* manager = Quorvale::ServiceLocator().Resolve<AdMobConsentManager>();
    // Lets Update start working, once the rows have had their first values.
    isResolved = true;
    SetRow(consentMutable, manager && manager->IsUserConsentMutable());
    SetRow(formAvailable, manager && manager->IsConsentFormAvailable());
    SetText(pluginVersion, manager ? manager->PluginVersion() : "");
}

void ConsentManagerDebugPanel::Update() {
    const AdMobConsentManager* manager = Quorvale::ServiceLocator().Resolve<AdMobConsentManager>();
    const bool isAvailable = manager && manager->IsConsentFormAvailable();
    // The form can become available while the panel is open, so this is checked each frame. The
    // row's own mark serves as the last known value, and it is switched when the two differ.
    if (isResolved && formAvailable && formAvailable->IsActive() != isAvailable) formAvailable->Initialize(isAvailable);
}

void PrivacyPolicyDebugPanel::Initialize() {
    const Settings& settings = Current();
    const bool isEnabled = settings.core.IsPrivacyPolicyEnabled;
    const bool usesConsentForm = settings.privacyPolicy.UseAdMobConsentForm;
    SetRow(availabilityData, isEnabled);
    Show(iosPanel, false);
    Show(androidPanel, isEnabled);
    // Shows or hides the whole row; SetRow further down picks which of its marks is seen.
    if (useAdMobConsentLabel) useAdMobConsentLabel->object->SetActive(isEnabled);
    // The link and the consent parts have a meaning just while the policy is enabled, so they are
    // left untouched otherwise.
    if (!isEnabled) return;
    SetText(androidPrivacyLinkText, settings.privacyPolicy.AndroidPrivacyPolicyLink);
    SetRow(useAdMobConsentLabel, usesConsentForm);
    // The live consent panel appears just when the AdMob form is in use.
    if (consentManagerDebugPanel) consentManagerDebugPanel->object->SetActive(usesConsentForm);
}

// These are the enabling flags from the settings; a service that is enabled but failed to start
// still shows yes.
void AnalyticsSettingsDebugPanel::Initialize() {
    const AnalyticsSettings& analytics = Current().analytics;
    SetRow(useLegacyEventSystem, analytics.useLegacyEventSystem);
    SetRow(facebookAvailabilityData, analytics.isFacebookEnabled);
    SetRow(gameAnalyticsAvailabilityData, analytics.isGameAnalyticsEnabled);
    SetRow(appMetricaAvailabilityData, analytics.isAppMetricaEnabled);
    SetRow(appsFlyerAvailabilityData, analytics.isAppsFlyerEnabled);
    SetRow(firebaseAvailabilityData, analytics.isFirebaseEnabled);
    SetRow(mivrelAnalyticsAvailabilityData, analytics.isMivrelAnalyticsEnabled);
}

void AppMetricaSettingsDebugPanel::Initialize() { SetText(apiKeyText, Masked(Current().appMetrica.appMetricaApiKey)); }

void AppsFlyerSettingsDebugPanel::Initialize() {
    Show(androidPart, true);
    Show(iosPart, false);
    Show(iosAppIdRow, false);
    SetText(androidDevKeyText, Masked(Current().appsFlyer.appsFlyerAndroidDevKey));
}

void FacebookSettingsDebugPanel::Initialize() {
    // The app id is shown in full, while the client token below is masked.
    SetText(appIdText, Current().facebook.appId);
    SetText(clientTokenText, Masked(Current().facebook.clientToken));
}

void FirebaseSettingsDebugPanel::Initialize() {
    // A disabled Firebase hides the whole panel, so its module rows cannot suggest that something
    // is running.
    if (!Current().analytics.isFirebaseEnabled) return object->SetActive(false);
    SetRow(crashlyticsAvalability, Current().firebase.IsModuleActive(FirebaseModule::Crashlytics));
    SetRow(remoteConfigAvalability, Current().firebase.IsModuleActive(FirebaseModule::RemoteConfig));
}

void GameAnalyticsSettingsDebugPanel::Initialize() {
    Show(iosGameKeyRow, false);
    Show(iosSecretKeyRow, false);
    SetText(androidGameKeyText, Masked(Current().gameAnalytics.androidGameKey));
    SetText(androidSecretKeyText, Masked(Current().gameAnalytics.androidSecretKey));
}

void MivrelAnalyticsSettingsDebugPanel::Initialize() {
    // Hidden as a whole when the service is off, as with Firebase, before the key and server name
    // are filled in.
    if (!Current().analytics.isMivrelAnalyticsEnabled) return object->SetActive(false);
    SetText(apiKeyText, Masked(Current().mivrel.androidApiKey));
    SetText(serverNameText, Current().mivrel.adnroidServerName);
}

}  // namespace QuorvaleSDK
