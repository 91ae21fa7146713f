/*
 * Turns the consent platform's callbacks into routines that start-up can wait for. Each request
 * sets a flag, its callback clears or sets one, and the waiting routine checks that flag once a
 * frame. Initialize fetches the status, ShowInitialConsentForm holds start-up until the form
 * closes, and TryShowUpdateConsentForm shows the form again later. A form closed without error is
 * reported to analytics, at once or, if analytics has not started yet, as soon as it has.
 */
#include "game/services/sdk/privacy/consent_manager.h"

#include "engine/platform/prefs.h"
#include "game/services/sdk/analytics/user_analytics.h"
#include "game/services/sdk/init_observer.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/utility/app_state.h"
#include "game/services/sdk/utility/dispatchers.h"
#include "game/services/vendors/consent_platform.h"

namespace QuorvaleSDK {

namespace {

constexpr const char* kFormNumberKey = "Quorvale.Cmp.FormNum";

// The number of the next form to be answered: 1 until one has been, and raised by
// TrySendCurrentCmpInfo.
int FormNumber() { return Prefs::GetInt(kFormNumberKey, 1); }
IConsentPlatform& Platform() { return Vendor<IConsentPlatform>(); }
InitObserver& Observer() { return Quorvale::ServiceLocator().Require<InitObserver>(); }
ModulesInitializer& Modules() { return Quorvale::ServiceLocator().Require<ModulesInitializer>(); }
// Resolved, not required, because the form can be opened where no analytics service is bound; the
// attempt then goes unreported.
AnalyticsUserService* UserAnalytics() { return Quorvale::ServiceLocator().Resolve<AnalyticsUserService>(); }

void LogStep(std::string_view text) { Quorvale::Logger().LogInfo(fmt::format("AdMobConsentManager: {}", text)); }

}  // namespace

std::string AdMobConsentManager::PluginVersion() const { return Platform().Version(); }

bool AdMobConsentManager::IsUserConsentRequired() const { return Platform().Status() == ConsentStatus::Required; }

// Required means that the player still has to choose, Obtained that a choice exists and may be
// changed. Any other status, Unknown included, gives false.
bool AdMobConsentManager::IsUserConsentMutable() const {
    return IsUserConsentRequired() || Platform().Status() == ConsentStatus::Obtained;
}

// Both must hold: our last load ended without an error, and the platform still has a form to show.
bool AdMobConsentManager::IsConsentFormAvailable() const { return hasConsentForm && Platform().IsFormAvailable(); }

void AdMobConsentManager::ResetConsentStatus() { Platform().Reset(); }

// An Outcome without a value means success; one with a value carries the error's code and message.
IConsentPlatform::Completion AdMobConsentManager::Callback(void (AdMobConsentManager::*handler)(Outcome)) {
    return [self = Ref(this), handler](Outcome error) {
        if (self) (self.Get()->*handler)(std::move(error));
    };
}

Routine AdMobConsentManager::Initialize() {
    if (std::exchange(isInitialized, true)) co_return;
    const float start = Observer().CurrentTime();
    Quorvale::Logger().LogInfo("Start initializing AdMobConsentManager");
    // Subscribed before the first wait. Privacy is started ahead of analytics, so the event for
    // analytics cannot have been missed.
    Modules().OnModuleInitialized.Add(this, &AdMobConsentManager::OnModuleInitialized);
    Platform().RaiseEventsOnMainThread();
    co_await UpdateConsentStatus();
    Observer().SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_init_time", start, false);
}

Routine AdMobConsentManager::UpdateConsentStatus() {
    // A caller that arrives while a request is under way sends no second one, but waits for the
    // same answer.
    if (!std::exchange(isConsentInfoLoading, true))
        Platform().UpdateConsentInfo(false, Callback(&AdMobConsentManager::OnInitializeConsentInfo));
    while (isConsentInfoLoading) co_await NextFrame();
}

void AdMobConsentManager::OnInitializeConsentInfo(Outcome error) {
    isConsentInfoLoading = false;
    if (error)
        LogStep(fmt::format("OnInitializeConsentInfo: Failed withErrorCode: {0} and Message: {1}", error->code,
                            error->message));
    else LogStep(fmt::format("OnInitializeConsentInfo: Success with Status: {0}", Platform().Status()));
    // A player whose consent is already on record counts as having passed the form, so
    // ShowInitialConsentForm returns at once.
    isInitialConsentFormPassed = Platform().Status() == ConsentStatus::Obtained;
}

Routine AdMobConsentManager::LoadConsentForm() {
    // Holds a value only in the call that starts the very first load, so the load time is reported
    // once; callers that join a load, and later reloads, report nothing.
    std::optional<float> start;
    if (!std::exchange(isConsentFormLoading, true)) {
        if (std::exchange(isFirstFormLoading, false)) start = Observer().CurrentTime();
        LogStep("Start loading consent form");
        Platform().LoadForm(Callback(&AdMobConsentManager::OnConsentFormLoaded));
    }
    while (isConsentFormLoading) co_await NextFrame();
    if (start)
        Observer().SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_form_load_time", *start, false);
}

void AdMobConsentManager::OnConsentFormLoaded(Outcome error) {
    // A failed reload also withdraws a form that was loaded earlier.
    hasConsentForm = !error;
    isConsentFormLoading = false;
    const std::string outcome =
        error ? fmt::format("Form failed to load: Code: {} Message: {}", error->code, error->message) : "Success with";
    LogStep(fmt::format("OnConsentFormLoaded: {} ConsentStatus: {}", outcome, Platform().Status()));
}

Routine AdMobConsentManager::ShowInitialConsentForm() {
    if (!IsUserConsentRequired() || isInitialConsentFormPassed) co_return;
    // PrivacyPolicyService may have begun this load already; LoadConsentForm then just waits for
    // it to end.
    if (!IsConsentFormAvailable()) co_await LoadConsentForm();
    // The load failed, so start-up goes on without the form.
    if (!IsConsentFormAvailable()) co_return;
    const float start = Observer().CurrentTime();
    // The loop below ends when OnCloseInitialConsentForm sets the flag, which it does on an error
    // too; otherwise a form that failed to open would hold start-up for good.
    ShowForm(&AdMobConsentManager::OnCloseInitialConsentForm);
    while (!isInitialConsentFormPassed) co_await NextFrame();
    Observer().SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_consent_time", start, true);
}

void AdMobConsentManager::TryShowUpdateConsentForm() {
    Quorvale::ServiceLocator().Require<CoroutineRunner>().Run(ShowUpdateConsentFormEnumerator());
}

Routine AdMobConsentManager::ShowUpdateConsentFormEnumerator() {
    // Taken for the whole attempt, loading included, so a second tap during the load does nothing.
    if (std::exchange(isUpdateConsentFormShowing, true)) co_return;
    if (Platform().Status() == ConsentStatus::Unknown) co_await UpdateConsentStatus();
    // Loads afresh even if a form is at hand. The status is tested again below, as it may have
    // changed during the wait.
    if (IsUserConsentMutable()) co_await LoadConsentForm();
    if (!IsUserConsentMutable() || !IsConsentFormAvailable()) {
        // No form will open and so no close callback will come; without this reset every later
        // attempt would stop at the first line.
        isUpdateConsentFormShowing = false;
        co_return;
    }
    if (AnalyticsUserService* analytics = UserAnalytics()) analytics->SendTryShowUpdateCmp(FormNumber());
    // The routine ends here with the flag still set; OnCloseUpdateConsentForm clears it.
    ShowForm(&AdMobConsentManager::OnCloseUpdateConsentForm);
}

void AdMobConsentManager::ShowForm(void (AdMobConsentManager::*onClose)(Outcome)) {
    // Begins a new record, so nothing from the form before is carried over into this one.
    currentCmpFormInfo = {.Num = FormNumber(), .openedAt = Time::UnscaledNow()};
    Platform().ShowPrivacyOptionsForm(Callback(onClose));
}

void AdMobConsentManager::OnCloseInitialConsentForm(Outcome error) {
    isInitialConsentFormPassed = true;
    ReportClose("OnCloseInitialConsentForm", error);
}

void AdMobConsentManager::OnCloseUpdateConsentForm(Outcome error) {
    isUpdateConsentFormShowing = false;
    // Raised whether or not the form closed with an error.
    OnConsentStatusUpdate();
    ReportClose("OnCloseUpdateConsentForm", error);
}

void AdMobConsentManager::ReportClose(std::string_view handlerName, const Outcome& error) {
    const std::string failure = error ? fmt::format("Code: {} Message: {}", error->code, error->message) : "";
    LogStep(fmt::format("{}: {}ConsentStatus: {}", handlerName, failure, Platform().Status()));
    if (!error) TrySendCurrentCmpInfo();
}

void AdMobConsentManager::TrySendCurrentCmpInfo() {
    // Read only after the form has closed, so that the strings hold the choice just made.
    // IABTCF_TCString is the key that the IAB's consent framework lays down for it.
    currentCmpFormInfo.TcfString = AppUtility::GetCachedStringValue("IABTCF_TCString");
    currentCmpFormInfo.AdditionalConsents = AppUtility::GetCachedStringValue("IABTCF_AddtlConsent");
    // Subtracted as doubles and only then narrowed: opened at 5000.25 and closed at 5012.75 gives
    // 12.5 seconds.
    currentCmpFormInfo.Time = static_cast<float>(Time::UnscaledNow() - currentCmpFormInfo.openedAt);
    // Counted only on a close without error. The first form has Num 1 and leaves 2 stored; had it
    // failed, the next would be number 1 again.
    Prefs::SetInt(kFormNumberKey, FormNumber() + 1);
    // The form shown at start is answered before analytics runs, so it takes the second way and
    // waits for OnModuleInitialized.
    if (Modules().IsModuleInitialized(ModuleType::Analytics)) UserAnalytics()->SendCmpClosed(currentCmpFormInfo);
    else cachedCmpFormInfo = currentCmpFormInfo;
}

void AdMobConsentManager::OnModuleInitialized(ModuleType type) {
    if (type != ModuleType::Analytics) return;
    Modules().OnModuleInitialized.RemoveAll(this);
    // The exchange empties the cache as it sends, so a record goes out once.
    if (cachedCmpFormInfo) UserAnalytics()->SendCmpClosed(*std::exchange(cachedCmpFormInfo, {}));
}

}  // namespace QuorvaleSDK
