// Drives the consent platform: the status at start, the form if one is required, and the same form
// again from the settings. A platform error is logged and ends that step; start-up always goes on.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "game/services/sdk/modules_initializer.h"
#include "game/services/sdk/privacy/cmp_info.h"
#include "game/services/vendors/vendor.h"

namespace QuorvaleSDK {

class AdMobConsentManager : public Object {
public:
    // After the form has been closed from the settings.
    Event<> OnConsentStatusUpdate;

    std::string PluginVersion() const;
    bool IsUserConsentRequired() const;
    bool IsUserConsentMutable() const;
    bool IsConsentFormAvailable() const;

    Routine Initialize();
    Routine LoadConsentForm();
    Routine ShowInitialConsentForm();
    // One at a time.
    void TryShowUpdateConsentForm();
    void ResetConsentStatus();

private:
    using Outcome = std::optional<VendorError>;

    Routine UpdateConsentStatus();
    Routine ShowUpdateConsentFormEnumerator();
    void ShowForm(void (AdMobConsentManager::*onClose)(Outcome));
    // The member as a callback for the platform, which may answer after we are gone.
    std::function<void(Outcome)> Callback(void (AdMobConsentManager::*handler)(Outcome));

    void OnInitializeConsentInfo(Outcome error);
    void OnConsentFormLoaded(Outcome error);
    void OnCloseInitialConsentForm(Outcome error);
    void OnCloseUpdateConsentForm(Outcome error);
    void ReportClose(std::string_view handlerName, const Outcome& error);
    void TrySendCurrentCmpInfo();
    void OnModuleInitialized(ModuleType type);

    bool isInitialized = false;
    bool isConsentInfoLoading = false;
    bool isConsentFormLoading = false;
    bool isFirstFormLoading = true;
    bool hasConsentForm = false;
    bool isInitialConsentFormPassed = false;
    bool isUpdateConsentFormShowing = false;
    CmpInfo currentCmpFormInfo;
    std::optional<CmpInfo> cachedCmpFormInfo;  // answered before analytics was up
};

}  // namespace QuorvaleSDK
