// The SDK's debug window: pages of ad buttons with live availability, a reset of every save, versions, the
// log console and one panel per SDK area that shows what the settings switch on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/services/sdk/ads/ad_types.h"

namespace QuorvaleSDK {

class AvailabilityLabel;
class ToggleButton;

class QuorvaleDebugPanel : public Component {
public:
    struct AvailabilityLabelByAdType {
        AdType adType = AdType::None;
        Ref<AvailabilityLabel> label;
    };

    std::string levelPreferenceKey = "Quorvale.Level";
    std::vector<Ref<GameObject>> panels;
    std::vector<AvailabilityLabelByAdType> availabilityLabelsByType;
    Ref<ToggleButton> adsStatusAutoUpdateToggle;

    // "debug_panel_" and the saved level, 1 when none is saved.
    std::string Placement() const;

    void ShowInterstitial();
    void ShowRewarded();
    void DisplayBanner();
    void HiddeBanner();
    // Opens the mediation's own debugger.
    void IronSourceValidation();
    // Deletes every saved value and quits.
    void ResetSaves();
    void OpenView(int index);
    void ClosePanel();
    [[noreturn]] void ForceException();
    // Remembered for the windows opened later in this run.
    void ToggleAdsStatusAutoUpdate(bool isEnabled);

private:
    void Start() override;
};

// Base of the panels on the settings page; each fills its rows from the settings when it is made.
class AbstractDebugSettingsPanel : public Component {
public:
    virtual void Initialize() = 0;
};

// The settings page: makes its panels each time it is shown, and removes them when it is hidden.
class SettingsDebugInfo : public Component {
public:
    Ref<GameObject> spawnTransform;
    std::vector<Template<AbstractDebugSettingsPanel>> debugSettingsPanels;

private:
    void OnEnable() override;
    void OnDisable() override { DestroyPanels(); }
    void DestroyPanels();

    std::vector<Ref<GameObject>> createdSettingsPanel;
};

}  // namespace QuorvaleSDK
