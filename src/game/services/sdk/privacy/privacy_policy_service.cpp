/*
 * Runs the privacy module: fetch the consent status, show our own window until it is accepted,
 * then show the platform's form if one is required. Acceptance lives in two stored flags, one for
 * the window and one for the window with the consent form announced; the window's button writes
 * them and ShowGdpr polls them. The consent manager is optional, and without it only the window
 * remains. The functions at the end let the game reach the same services later.
 */
#include "game/services/sdk/privacy/privacy_policy_service.h"

#include "engine/platform/prefs.h"
#include "game/services/sdk/init_observer.h"
#include "game/services/sdk/privacy/consent_manager.h"
#include "game/services/sdk/privacy/quorvale_privacy_policy.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/dispatchers.h"
#include "game/services/sdk/web/web_presenter.h"

namespace QuorvaleSDK {

namespace {

class PrivacyPolicyModuleInstaller : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    bool IsModuleNeedToBeInstalled(ServiceLocator& locator) const override {
        // Needs both the switch in the core settings and the module's own settings. InstallModule
        // relies on this, as PrivacyPolicyService requires those settings when it is resolved.
        return locator.Require<CoreSettings>().IsPrivacyPolicyEnabled && locator.Resolve<PrivacyPolicySettings>();
    }
    void InstallModule(ServiceLocator& locator) override { locator.Bind<PrivacyPolicyService>().AsSingleton(); }
    Routine Initialize(ServiceLocator& locator) override {
        return locator.Require<PrivacyPolicyService>().InitializeGDPR();
    }
};

void OpenLink(const std::string& link) {
    // The presenter is looked up at each tap; with none bound, the tap does nothing.
    if (IWebPresenter* presenter = Quorvale::WebPresenter()) presenter->Show(link);
}

}  // namespace

void ConfigurePrivacyPolicy(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<PrivacyPolicyModuleInstaller>());
    const auto* settings = locator.Resolve<PrivacyPolicySettings>();
    // This binding is the switch for the whole consent form: without it ResolveDependencies finds
    // no manager, and IsTcfGdprNeeded is always false.
    if (settings && settings->UseAdMobConsentForm) locator.Bind<AdMobConsentManager>().AsSingleton();
}

void PrivacyPolicyService::ResolveDependencies(ServiceLocator& locator) {
    privacyPolicySettings = &locator.Require<PrivacyPolicySettings>();
    consentManager = locator.Resolve<AdMobConsentManager>();
}

bool PrivacyPolicyService::IsGdprAccepted() const { return Prefs::GetInt(PrivacyPolicyConstants::GdprKey, 0) != 0; }

bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return Prefs::GetInt(PrivacyPolicyConstants::TcfGdprKey, 0) != 0;
}

bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    // Once the second flag is stored this stays false, whatever the platform's status becomes.
    return !IsTcfGdprAccepted() && consentManager && consentManager->IsUserConsentMutable();
}

void PrivacyPolicyService::AcceptPrivacyPolicy() { Prefs::SetInt(PrivacyPolicyConstants::GdprKey, 1); }

void PrivacyPolicyService::AcceptTcfPrivacyPolicy() { Prefs::SetInt(PrivacyPolicyConstants::TcfGdprKey, 1); }

void PrivacyPolicyService::OpenPrivacyPolicyLink() const { OpenLink(privacyPolicySettings->AndroidPrivacyPolicyLink); }

void PrivacyPolicyService::OpenTermsOfUseLink() const { OpenLink(privacyPolicySettings->AndroidTermsLink); }

Routine PrivacyPolicyService::InitializeGDPR() {
    if (consentManager) {
        // Has to end before the window is considered: until the status is known
        // IsUserConsentMutable is false, and the window would be skipped or show the text without
        // the form.
        co_await consentManager->Initialize();
        // The form loads while the player reads the window.
        if (consentManager->IsUserConsentMutable())
            Quorvale::ServiceLocator().Require<CoroutineRunner>().Run(consentManager->LoadConsentForm());
    }
    co_await ShowGdpr();
    // Last, so that the player reads the window before the form covers the screen. It waits for
    // the load begun above if that is still running.
    if (consentManager) co_await consentManager->ShowInitialConsentForm();
}

Routine PrivacyPolicyService::ShowGdpr() {
    // Unsettled for a new player, and also for one who accepted long ago but for whom the form is
    // now needed: the first flag is 1, the second still 0.
    const auto isSettled = [this] { return IsGdprAccepted() && !IsTcfGdprNeeded(); };
    // A returning player with nothing new to accept sees no window, and no time is reported.
    if (isSettled()) co_return;
    Quorvale::Logger().LogInfo("Request GDPR");
    auto& observer = Quorvale::ServiceLocator().Require<InitObserver>();
    const float start = observer.CurrentTime();
    const Ref<GameObject> window = &privacyPolicySettings->PrivacyPolicyPrefab.Instantiate();
    while (!isSettled()) co_await NextFrame();
    // Removed before InitializeGDPR moves on to the consent form.
    Destroy(window);
    observer.SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", start, true);
}

bool QuorvalePrivacyPolicy::IsConsentFormAvailable() {
    const auto* manager = Quorvale::ServiceLocator().Resolve<AdMobConsentManager>();
    // False as well until a form has been loaded.
    return manager && manager->IsConsentFormAvailable();
}

void QuorvalePrivacyPolicy::ShowUpdateConsentForm() {
    // Returns at once, and the form opens later; OnConsentStatusUpdate tells when it has closed.
    if (auto* manager = Quorvale::ServiceLocator().Resolve<AdMobConsentManager>()) manager->TryShowUpdateConsentForm();
}

void QuorvalePrivacyPolicy::ResetConsentFormStatus() {
    // Resets the platform's status only. The two stored flags stay, so this does not bring back a
    // window already accepted.
    if (auto* manager = Quorvale::ServiceLocator().Resolve<AdMobConsentManager>()) manager->ResetConsentStatus();
}

void QuorvalePrivacyPolicy::ShowPrivacyPolicy() {
    if (auto* service = Quorvale::ServiceLocator().Resolve<PrivacyPolicyService>()) service->OpenPrivacyPolicyLink();
}

void QuorvalePrivacyPolicy::ShowTermsOfUse() {
    if (auto* service = Quorvale::ServiceLocator().Resolve<PrivacyPolicyService>()) service->OpenTermsOfUseLink();
}

}  // namespace QuorvaleSDK
