/*
 * Drives the debug window: its buttons call the advertising facade with a placement built from the
 * saved level, and its labels poll ad availability. The auto-update choice lives in per-run
 * storage, so it outlasts the window. The settings page creates its panels when enabled and
 * destroys them when disabled.
 */
#include "game/services/sdk/debug/quorvale_debug_panel.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/services/sdk/ads/quorvale_advertising.h"
#include "game/services/sdk/debug/debug_widgets.h"

namespace QuorvaleSDK {

namespace {

struct AutoUpdate {
    bool isOn = true;
};

}  // namespace

std::string QuorvaleDebugPanel::Placement() const {
    return "debug_panel_" + std::to_string(Prefs::GetInt(levelPreferenceKey, 1));
}

void QuorvaleDebugPanel::Start() {
    const bool autoUpdate = PerRun<AutoUpdate>().isOn;
    if (adsStatusAutoUpdateToggle) {
        // Set before the handler is added, so showing the remembered choice does not count as a
        // change.
        adsStatusAutoUpdateToggle->SetEnabled(autoUpdate);
        adsStatusAutoUpdateToggle->OnIsEnabledChanged.Add(this, &QuorvaleDebugPanel::ToggleAdsStatusAutoUpdate);
    }
    for (const AvailabilityLabelByAdType& row : availabilityLabelsByType)
        row.label->Initialize(
            [this, type = row.adType] { return QuorvaleAdvertising::IsAdAvailable(type, Placement()); }, autoUpdate);
}

void QuorvaleDebugPanel::ToggleAdsStatusAutoUpdate(bool isEnabled) {
    // Stores the new choice and compares it with the old one in a single step; the labels are
    // touched when it differs.
    if (std::exchange(PerRun<AutoUpdate>().isOn, isEnabled) == isEnabled) return;
    for (const AvailabilityLabelByAdType& row : availabilityLabelsByType) row.label->AutoUpdatingEnabled = isEnabled;
}

void QuorvaleDebugPanel::ShowInterstitial() { QuorvaleAdvertising::ShowInterstitialVideo(Placement()); }

void QuorvaleDebugPanel::ShowRewarded() { QuorvaleAdvertising::ShowRewardVideo(Placement()); }

void QuorvaleDebugPanel::DisplayBanner() { QuorvaleAdvertising::DisplayBanner(Placement()); }

void QuorvaleDebugPanel::HiddeBanner() { QuorvaleAdvertising::HideBanner(); }

void QuorvaleDebugPanel::IronSourceValidation() { QuorvaleAdvertising::ValidateIntegration(); }

void QuorvaleDebugPanel::ResetSaves() {
    Prefs::DeleteAll();
    // Writes the deletion out before quitting.
    Prefs::Save();
    Application::RequestQuit();
}

// Shows the page at this index and hides the others; an index outside the list hides them all.
void QuorvaleDebugPanel::OpenView(int index) {
    for (size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == index);
}

void QuorvaleDebugPanel::ClosePanel() { Destroy(object); }

// For trying out what a crash report looks like; the game does not survive it.
void QuorvaleDebugPanel::ForceException() {
    Log::Error("Forced crash from the SDK debug window");
    std::abort();
}

void SettingsDebugInfo::OnEnable() {
    for (const Template<AbstractDebugSettingsPanel>& panelTemplate : debugSettingsPanels) {
        if (!panelTemplate) continue;
        AbstractDebugSettingsPanel& panel = panelTemplate.Instantiate(&*spawnTransform);
        // Remembered so that DestroyPanels can remove it later.
        createdSettingsPanel.emplace_back(panel.object);
        panel.Initialize();
    }
}

void SettingsDebugInfo::DestroyPanels() {
    // The list is emptied before the panels are destroyed, so the next OnEnable starts afresh.
    // Panels that are already gone are skipped.
    for (const Ref<GameObject>& panel : std::exchange(createdSettingsPanel, {}))
        if (panel) Destroy(&*panel);
}

}  // namespace QuorvaleSDK
