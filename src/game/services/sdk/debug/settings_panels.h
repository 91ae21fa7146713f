// The panels of the debug window's settings page, one per SDK area. Each shows what the settings file
// switches on, and changes nothing. Keys and secrets are shown as asterisks, one for each character.
#pragma once

#include "engine/scene/template.h"
#include "game/services/sdk/debug/quorvale_debug_panel.h"

// Label, UiRect and BoolData appear here only as the type inside a Ref, so naming them is enough
// for this header. Code that calls into them needs their own headers.
class Label;
class UiRect;

namespace QuorvaleSDK {

class BoolData;

// Two groups of flags: the first line of fields has one for each source of ads, the last has one
// for each ad type. The object between them is a heading that can be shown or hidden apart from
// the flags.
class AdvertisingSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<BoolData> editorAdsAvailabilityData, ironSourceAdsAvailabilityData, applovinAdsAvailabilityData;
    Ref<GameObject> modulesHeader;
    Ref<BoolData> bannerAdsAvailabilityData, interstitialAdsAvailabilityData, rewardedVideoAdsAvailabilityData;

    void Initialize() override;
};

// One ad type's row of ad-unit ids; it grows by each platform's line that it shows.
class AppLovinModuleSettingsDebug : public Component {
public:
    // GetRectHeight is const and gives the row's height to whoever places the rows. As the row
    // grows with each platform line it shows, ask for the height after both id setters have run,
    // or it may be too small.
    Ref<UiRect> moduleRect;
    Ref<Label> titleText;
    // Each platform has a root object beside its label, so that a whole line, caption included,
    // can be shown or hidden without touching the other platform's line.
    Ref<GameObject> iosModuleTextRoot;
    Ref<Label> iosModuleIdText;
    Ref<GameObject> androidModuleTextRoot;
    Ref<Label> androidModuleIdText;

    void SetTitleText(const std::string& text);
    void SetIosModuleIdKey(const std::string& id);
    void SetAndroidModuleIdKey(const std::string& id);
    float GetRectHeight() const;
};

// One adapter's name and version. It has no update hook of its own, so it shows what the last Init
// gave it.
class AppLovinAdapterDataPanel : public Component {
public:
    Ref<Label> adapterName, adapterVersion;

    void Init(const std::string& name, const std::string& version);
};

class AppLovinSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<Label> sdkKeyText;
    Ref<UiRect> modulesRootRect;
    // A template for rows, not a row itself: there is one row for each ad type, placed under
    // modulesRootRect.
    Template<AppLovinModuleSettingsDebug> modulePrefab;
    // The AdMob ids are split by platform in the same way as the rows: an object to show or hide,
    // and the label inside it that takes the text.
    Ref<GameObject> iosAdMobAppIDPanel;
    Ref<Label> iosAdMobAppIDText;
    Ref<GameObject> androidAdMobAppIDPanel;
    Ref<Label> androidAdMobAppIDText;
    Ref<GameObject> adaptersContent;
    Template<AppLovinAdapterDataPanel> adapterDataPanel;

    void Initialize() override;
};

class LoggingSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<Label> logLevelText;

    void Initialize() override;
};

// What the consent platform says now; the form's availability follows it while the panel is up.
class ConsentManagerDebugPanel : public Component {
public:
    // Unlike the other panels that stand for an area, this one is a plain Component with no
    // Initialize. It works from OnEnable and Update, so it runs only while it is active.
    Ref<BoolData> consentMutable, formAvailable;
    Ref<Label> pluginVersion;

private:
    void OnEnable() override;
    void Update() override;

    // Starts false and is private, so only this class can change it. It is kept between frames,
    // which lets Update tell the state before from the state after.
    bool isResolved = false;
};

class PrivacyPolicyDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<BoolData> availabilityData;
    Ref<GameObject> iosPanel;
    Ref<Label> iOSPrivacyLinkText;
    Ref<GameObject> androidPanel;
    Ref<Label> androidPrivacyLinkText;
    Ref<BoolData> useAdMobConsentLabel;
    // A separate component with its own OnEnable and Update; this panel only holds a reference to
    // it and does not derive from it.
    Ref<ConsentManagerDebugPanel> consentManagerDebugPanel;

    void Initialize() override;
};

class AnalyticsSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<BoolData> useLegacyEventSystem, facebookAvailabilityData, gameAnalyticsAvailabilityData,
        appMetricaAvailabilityData, appsFlyerAvailabilityData, firebaseAvailabilityData,
        mivrelAnalyticsAvailabilityData;

    void Initialize() override;
};

class AppMetricaSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<Label> apiKeyText;

    void Initialize() override;
};

class AppsFlyerSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    // Only the Android key has a label in this class. The iOS side is held as whole objects, so
    // from here it can be shown or hidden but has no text field to fill.
    Ref<GameObject> androidPart, iosPart, iosAppIdRow;
    Ref<Label> androidDevKeyText;

    void Initialize() override;
};

class FacebookSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<Label> appIdText, clientTokenText;

    void Initialize() override;
};

class FirebaseSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<BoolData> crashlyticsAvalability, remoteConfigAvalability;

    void Initialize() override;
};

class GameAnalyticsSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    // As in the AppsFlyer panel, the iOS rows are held as objects without labels, while the
    // Android keys have labels to write to.
    Ref<GameObject> iosGameKeyRow, iosSecretKeyRow;
    Ref<Label> androidGameKeyText, androidSecretKeyText;

    void Initialize() override;
};

class MivrelAnalyticsSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    Ref<Label> apiKeyText, serverNameText;

    void Initialize() override;
};

}  // namespace QuorvaleSDK
