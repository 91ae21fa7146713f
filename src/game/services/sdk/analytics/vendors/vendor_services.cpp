/*
 * Starts six analytics libraries and passes game events on to those that accept them. A start
 * reads its settings from the service locator, configures the library and finishes by calling
 * OnServiceInitialized with Success or Failed. Facebook and Firebase do that from a callback, so
 * their StartService returns without a result of its own. Where events are supported, SendEvent
 * converts the properties to the form the library takes, and then logs the original name and
 * properties.
 */
#include "game/services/sdk/analytics/vendors/vendor_services.h"

#include "game/services/sdk/analytics/vendors/apps_flyer_listener.h"
#include "game/services/sdk/analytics/vendors/mivrel_analytics.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/dispatchers.h"
#include "game/services/sdk/utility/resources_utility.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

using enum InitializationStatus;

namespace {

// For things a service cannot do without; they have to be bound before it starts. The optional
// advertising settings go through Resolve instead, whose result is tested for null.
template <class T>
T& Bound() {
    return Quorvale::ServiceLocator().Require<T>();
}

// Dereferenced without a test, so the manager's settings must have their parent object before a
// service that hangs objects under it is started.
GameObject& ParentObject() { return *Bound<AnalyticsManagerSettings>().ParentObject; }
// One switch for AppMetrica, AppsFlyer, Mivrel and GameAnalytics. Firebase takes a level instead,
// see FirebaseVerbosity.
bool WantsVendorLogs() { return Bound<LoggingSettings>().IsExternalSdkInfoLogEnabled(); }

// Info maps to the more talkative Debug, Warning to itself, and whatever remains to Error.
IFirebase::Verbosity FirebaseVerbosity(LogLevel level) {
    if (level == LogLevel::Info) return IFirebase::Verbosity::Debug;
    return level == LogLevel::Warning ? IFirebase::Verbosity::Warning : IFirebase::Verbosity::Error;
}

}  // namespace

void AppMetricaAnalyticsService::StartService(bool) {
    Quorvale::Logger().LogInfo("Initialize AppMetrica");
    // Without the prefab the start ends here as Failed, with the library neither activated nor
    // bound.
    if (!ResourcesUtility::LoadAndInstantiatePrefab("AppMetrica", &ParentObject())) {
        Quorvale::Logger().LogError("AppMetrica doesn't exist");
        return OnServiceInitialized(Failed);
    }
    Vendor<IAppMetrica>().Activate(Bound<AppMetricaSettings>().appMetricaApiKey, WantsVendorLogs());
    // Bound after Activate and before Success is reported, so whoever waits for that result finds
    // an activated library in the locator.
    Quorvale::ServiceLocator().Bind<IAppMetrica>().FromInstance(&Vendor<IAppMetrica>());
    OnServiceInitialized(Success);
}

// A blank name is dropped before both the library and the log, so the log shows no event that was
// held back here.
void AppMetricaAnalyticsService::SendEvent(const std::string& eventName, const EventParams& properties) {
    if (IsBlank(eventName)) return;
    Vendor<IAppMetrica>().ReportEvent(eventName, properties);
    // Pushes the buffer out after each event instead of leaving it to wait for a fuller batch.
    Vendor<IAppMetrica>().SendEventsBuffer();
    Quorvale::Logger().LogEvent(ServiceName(), eventName, properties);
}

void AppsFlyerAnalyticsService::StartService(bool) {
    Quorvale::Logger().LogInfo("Initialize AppsFlyer");
    // The listener is a component on its own child object, and is bound so that other code can
    // find it through the locator.
    auto& listener = ParentObject().AddChild("AppsFlyerListener").Add<AppsFlyerListener>();
    Quorvale::ServiceLocator().Bind<AppsFlyerListener>().FromInstance(&listener);

    const auto& settings = Bound<AppsFlyerSettings>();
    auto& appsFlyer = Vendor<IAppsFlyer>();
    // Subscribed before Init and Start, so conversion data that arrives early still finds its
    // handler.
    appsFlyer.OnConversionData.Add(&listener, &AppsFlyerListener::OnConversionDataSuccess);
    appsFlyer.SetDebug(WantsVendorLogs());
    appsFlyer.Init(settings.appsFlyerAndroidDevKey, settings.iosAppId);
    // Comes after the debug flag and Init: the keys have to be in place before the library starts
    // sending.
    appsFlyer.Start();
    appsFlyer.StartRevenueConnector();
    OnServiceInitialized(Success);
}

void AppsFlyerAnalyticsService::SendEvent(const std::string& eventName, const EventParams& properties) {
    if (IsBlank(eventName)) return;
    IAppsFlyer::TextParams texts;
    // This library takes text pairs, so numbers are turned into text as well. The log below still
    // gets the typed values.
    for (const auto& [key, value] : properties) texts.emplace_back(key, ValueText(value));
    Vendor<IAppsFlyer>().SendEvent(eventName, texts);
    Quorvale::Logger().LogEvent(ServiceName(), eventName, properties);
}

void MivrelAnalyticsService::StartService(bool) {
    Quorvale::Logger().LogInfo("Initialize MivrelAnalytics");
    const auto& settings = Bound<MivrelAnalyticsSettings>();
    MivrelAnalytics& client = MivrelAnalytics::GetInstance();
    // Server, logging and COPPA state are set ahead of Init, so the client is already configured
    // when it begins foreground tracking.
    client.SetServer(settings.adnroidServerName);
    client.EnableLog(WantsVendorLogs());
    client.SetPrivacyRestrictionCoppa(false);
    // The AppsFlyer user id becomes the tracking id, which ties the two services' users together.
    // It relies on AppsFlyer having started earlier, which the priorities -1 and 0 arrange.
    client.Init(settings.androidApiKey, Vendor<IAppsFlyer>().UserId());
    OnServiceInitialized(Success);
}

void MivrelAnalyticsService::SendEvent(const std::string& eventName, const EventParams& properties) {
    MivrelAnalytics::GetInstance().SendEvent(eventName, properties);
    Quorvale::Logger().LogEvent(ServiceName(), eventName, properties);
}

// The tracking choice is captured here and applied once the library calls back.
void FacebookAnalyticsService::StartService(bool isTrackingEnabled) {
    Quorvale::Logger().LogInfo("Initialize Facebook");
    Vendor<IFacebook>().Init([self = Ref(this), isTrackingEnabled] { self->OnLibraryStarted(isTrackingEnabled); });
}

void FacebookAnalyticsService::OnLibraryStarted(bool isTrackingEnabled) {
    Quorvale::Logger().LogInfo("Enable Facebook Core LDU");
    // The data processing options and both tracking flags are set before ActivateApp, so the
    // activation is already reported under them.
    Vendor<IFacebook>().SetDataProcessingOptions({"LDU"}, 0, 0);
    SetFBAdvertiserTracking(isTrackingEnabled);
    // The callback alone does not prove success, so the state is asked for; on failure ActivateApp
    // is skipped.
    if (!Vendor<IFacebook>().IsInitialized()) {
        Quorvale::Logger().LogError("Facebook SDK is not initialized");
        return OnServiceInitialized(Failed);
    }
    Vendor<IFacebook>().ActivateApp();
    OnServiceInitialized(Success);
}

// Keeps the two switches in step: advertiser tracking and the collection of the advertiser id go
// on or off together.
void FacebookAnalyticsService::SetFBAdvertiserTracking(bool isEnabled) {
    Vendor<IFacebook>().SetAdvertiserTrackingEnabled(isEnabled);
    Vendor<IFacebook>().SetAdvertiserIdCollectionEnabled(isEnabled);
}

void FacebookAnalyticsService::SendEvent(const std::string&, const EventParams&) {
    Quorvale::Logger().LogError("Facebook Analytics event sending not supported");
}

void FirebaseAnalyticsService::StartService(bool) {
    Quorvale::Logger().LogInfo("Initialize Firebase");
    Vendor<IFirebase>().CheckDependencies(
        [self = Ref(this)](IFirebase::DependencyStatus status) { self->OnDependenciesChecked(status); });
}

// When the dependencies are available, the ready event is raised first, then the default app is
// created and its log level set. Otherwise all three steps are skipped and just the failure is
// reported.
void FirebaseAnalyticsService::OnDependenciesChecked(IFirebase::DependencyStatus status) {
    const bool isAvailable = status == IFirebase::DependencyStatus::Available;
    if (isAvailable) {
        OnFirebaseDependenciesReady();
        Vendor<IFirebase>().CreateDefaultApp();
        Vendor<IFirebase>().SetLogLevel(FirebaseVerbosity(Bound<LoggingSettings>().CurrentLogLevel()));
    }
    // Firebase may call back on a background thread, so the error line and the result are queued
    // for the main thread.
    Bound<MainThreadDispatcher>().Enqueue([this, isAvailable, status] {
        if (!isAvailable)
            Quorvale::Logger().LogError(fmt::format("Could not resolve all Firebase dependencies: {0}", status));
        OnServiceInitialized(isAvailable ? Success : Failed);
    });
}

void FirebaseAnalyticsService::SendEvent(const std::string& eventName, const EventParams& properties) {
    if (IsBlank(eventName)) return;
    std::vector<IFirebase::Parameter> parameters;
    for (const auto& [key, value] : properties) {
        // Integers are tested before numbers in general, so 3 is sent as the 64-bit integer 3 and
        // 2.5 as a double. What is neither goes as text.
        if (value.IsInteger()) parameters.push_back({key, value.AsInt64()});
        else if (value.IsNumber()) parameters.push_back({key, value.AsDouble()});
        else parameters.push_back({key, ValueText(value)});
    }
    Vendor<IFirebase>().LogEvent(eventName, parameters);
    Quorvale::Logger().LogEvent(ServiceName(), eventName, properties);
}

void GameAnalyticsService::StartService(bool) {
    Quorvale::Logger().LogInfo("Initialize GameAnalytics");
    ResourcesUtility::LoadAndInstantiatePrefab("GameAnalytics", &ParentObject());
    auto& gameAnalytics = Vendor<IGameAnalytics>();
    gameAnalytics.Initialize(WantsVendorLogs());
    // Advertising settings may be absent, in which case no impressions are followed. The two
    // networks are checked separately, so both can be subscribed at once.
    if (const auto* advertising = Quorvale::ServiceLocator().Resolve<AdvertisingSettings>()) {
        if (advertising->IsIronSourceEnabled)
            gameAnalytics.SubscribeToImpressions(QuorvaleConstants::kIronSourceServiceName);
        if (advertising->IsAppLovinEnabled)
            gameAnalytics.SubscribeToImpressions(QuorvaleConstants::kAppLovinServiceName);
    }
    OnServiceInitialized(Success);
}

// Logs an error and drops the event; nothing reaches the library.
void GameAnalyticsService::SendEvent(const std::string&, const EventParams&) {
    Quorvale::Logger().LogError("GameAnalytics event sending not supported");
}

}  // namespace QuorvaleSDK
