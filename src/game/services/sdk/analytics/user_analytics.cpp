/*
 * Sends events about the app's life, consent and install source to two separate lists of vendors.
 * User vendors get theirs mostly through Send, while conversion vendors get what the registered
 * sources raise. Resolving the dependencies subscribes to the app state, which pairs each
 * departure with the next return.
 */
#include "game/services/sdk/analytics/user_analytics.h"

#include "game/services/sdk/init_observer.h"
#include "game/services/sdk/privacy/cmp_info.h"
#include "game/services/sdk/utility/app_state.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

void AnalyticsUserService::ResolveDependencies(ServiceLocator& locator) {
    // The observer is optional; without one, nothing here subscribes to the init timings.
    if (auto* observer = locator.Resolve<InitObserver>())
        observer->OnInitDataReady.Add(this, &AnalyticsUserService::SendQuorvaleSdkInited);
    AppState::OnForeground.Add(this, &AnalyticsUserService::SendAppForeground);
    AppState::OnBackground.Add(this, &AnalyticsUserService::SendAppBackground);
}

void AnalyticsUserService::Send(const std::string& eventName, const EventParams& properties) {
    for (const UserWriter& user : users) user.vendor->SendEvent(eventName, properties);
}

void AnalyticsUserService::SendUserInfo() { Send("application_start", UserAnalyticsInfo()); }

void AnalyticsUserService::SendAppBackground() {
    // The time is kept per vendor, so one added while the game is away has none and is skipped on
    // return.
    for (UserWriter& user : users) user.backgroundTimestamp = WallClock::UnixSeconds();
}

void AnalyticsUserService::SendAppForeground() {
    // The exchange takes the time out, so a second foreground event without a background one
    // between them sends nothing. Leaving at 100 and returning at 112.5 reports 12.5.
    for (UserWriter& user : users)
        if (const auto leftAt = std::exchange(user.backgroundTimestamp, std::nullopt))
            user.vendor->SendEvent("app_fg", {{"time_in_bg", RoundToDecimal(WallClock::UnixSeconds() - *leftAt, 2)}});
}

void AnalyticsUserService::SendQuorvaleSdkInited(const QuorvaleInitInfo& info) {
    EventParams properties{{"time_since_startup", info.TimeSinceStartup}, {"sdk_init_time", info.InitTime}};
    Json modules;
    float userTime = 0;
    for (const auto& [type, module] : info.ModuleInfos) {
        Json times;
        for (const TimeRecord& record : module.Records) times.Set(record.Name, record.Time);
        times.Set("init_time", module.InitTime);
        // A module that took 3 seconds, 2 of them waiting for the user, also reports 1 here.
        // Without such waiting the key is left out.
        if (module.UserDependentTime() > 0)
            times.Set("init_time_no_user", module.InitTime - module.UserDependentTime());
        modules.Set(module.Name, std::move(times));
        userTime += module.UserDependentTime();
    }
    if (!info.ModuleInfos.empty()) properties.emplace_back("modules_info", std::move(modules));
    // The waits of all modules come off the whole: 5 seconds with waits of 1 and 1.5 leave 2.5.
    if (userTime > 0) properties.emplace_back("sdk_init_time_no_user", info.InitTime - userTime);
    Send("qv_sdk_init", properties);
}

void AnalyticsUserService::SendCmpClosed(const CmpInfo& info) {
    Send("cmp_choice", {{"num", info.Num},
                        {"tcf_string", info.TcfString},
                        {"addtl_consents", info.AdditionalConsents},
                        {"time", FormatFixed(info.Time, 2)}});
}

void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) { Send("cmp_update_try_show", {{"num", formNumber}}); }

void AnalyticsUserService::RegisterConversionSource(IConversionSource& source) {
    // Removing the earlier handler first keeps a source that is registered twice from sending its
    // conversions twice.
    source.OnConversionDataReceived.RemoveAll(this);
    // The service name is copied now, but the vendor list is read when data arrives, so vendors
    // added later are included.
    source.OnConversionDataReceived.Add(this, [this, serviceName = source.ServiceName()](const EventParams& data) {
        EventParams properties{{"_service", serviceName}};
        Add(properties, data);
        for (IAnalytics* vendor : conversionVendors) vendor->SendEvent("conversion_info", properties);
    });
}

}  // namespace QuorvaleSDK
