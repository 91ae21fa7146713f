/*
 * Writes ad steps to the analytics vendors in two ways. The counting writer looks up an event name
 * by step and ad type, builds the parameters from its counters and the ad's data, sends the event
 * and only then moves the counters. The other writer reacts to two steps: a full watch, which it
 * checks against the saved view count, and an impression, whose revenue each vendor's subclass
 * reports in its own form.
 */
#include "game/services/sdk/analytics/ad_event_writers.h"

#include "game/services/sdk/analytics/game_analytics.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

namespace {

// Null where that type of ad has no such event.
const char* EventName(AdStep step, AdType type) {
    // In the order of AdStep: rewarded, interstitial, banner.
    static constexpr const char* kNames[][3] = {
        {"ad_reward_request", "ad_inter_request", "ad_banner_request"},
        {"ad_reward_response", "ad_inter_response", "ad_banner_response"},
        {"ad_reward_response_error", "ad_inter_response_error", "ad_banner_response_error"},
        {"ad_reward_needed", "ad_inter_needed", nullptr},
        {"ad_reward_try_show", "ad_inter_try_show", nullptr},
        {"ad_reward_show", "ad_inter_show", "ad_banner_visible"},
        {"ad_reward_show_error", "ad_inter_show_error", nullptr},
        {"ad_reward_full", nullptr, nullptr},
        {"ad_reward_close", "ad_inter_close", "ad_banner_visible"},
        {"ad_reward_click", "ad_inter_click", "ad_banner_click"},
        {"ad_reward_ilrd", "ad_inter_ilrd", "ad_banner_ilrd"},
    };
    // The enum value is the row index, so a new AdStep needs its row at the same position. Types
    // other than rewarded and interstitial read the banner column.
    return kNames[static_cast<int>(step)][type == AdType::RewardedVideo ? 0 : type == AdType::Interstitial ? 1 : 2];
}

bool IsAdCached(AdEvent params) { return params.ActionResultType != AdActionResultType::NotAvailable; }

// The revenue connector's own numbering.
int MediationType(const std::string& name) {
    constexpr int kIronSource = 2, kAppLovin = 3, kOther = 12;
    if (name == QuorvaleConstants::kIronSourceServiceName) return kIronSource;
    if (name == QuorvaleConstants::kAppLovinServiceName) return kAppLovin;
    // The editor's service takes the fallback number quietly; an unknown name gets the same number
    // but logs an error.
    if (name != QuorvaleConstants::kEditorServiceName)
        Quorvale::Logger().LogError("Not supported mediation: " + name + ".");
    return kOther;
}

}  // namespace

AnalyticsAdsWithCounters::AnalyticsAdsWithCounters(AnalyticsGameService& gameService, IAnalytics& vendor)
    : analytics(vendor) {
    // Once the game service has sent an event, the next need is reported again, even if nothing
    // changed and the minute is not over.
    gameService.OnAnyEventSent.Add(this, [this] { lastAdNeededLogByMediation.clear(); });
}

void AnalyticsAdsWithCounters::Send(AdStep step, AdEvent params) {
    const char* eventName = EventName(step, params.adType);
    // The name is checked first, so a banner's need, which has no event, is never recorded.
    // RecordNeed changes the log and must run for the Needed step alone.
    if (!eventName || (step == AdStep::Needed && !RecordNeed(params))) return;
    // The parameters are built before the counters move. The first failed load is sent with retry
    // 0, and the request after it with retry 1; the closing of that ad still has num 1, and the
    // next request has num 2 and retry 0.
    analytics.SendEvent(eventName, CreateParameters(step, params));

    if (step == AdStep::LoadFailed) ++Retry;
    // A banner's round ends when it loads, a full-screen ad's when it closes.
    if (step == (params.adType == AdType::Banner ? AdStep::Loaded : AdStep::Closed)) {
        Retry = 0;
        ++Number;
    }
}

EventParams AnalyticsAdsWithCounters::CreateParameters(AdStep step, AdEvent params) const {
    const Json::Member med{"med", params.MediationName}, num{"num", Number}, retry{"retry", Retry};
    const Json::Member placement{"placement", params.Placement};
    const Json::Member errcode{"errcode", params.ErrorCode}, errtext{"errtext", params.ErrorMessage};
    // Only these three banner steps have a special form. A banner's other events use the switch
    // below, so its load results do carry num and retry.
    if (params.adType == AdType::Banner) {
        if (step == AdStep::Requested) return {med};
        if (step == AdStep::Show) return {med, {"visible", "on"}, placement};
        if (step == AdStep::Closed) return {med, {"visible", "off"}, placement};
    }
    switch (step) {
        case AdStep::Requested: return {med, num, retry};
        case AdStep::Loaded: return {med, num, retry, {"ad_network", params.AdNetworkName}};
        case AdStep::LoadFailed: return {med, num, retry, errcode, errtext};
        case AdStep::Needed: return {med, num, {"ad_in_cache", IsAdCached(params) ? 1 : 0}, placement};
        case AdStep::ShowFailed: return {med, num, placement, errcode, errtext};
        case AdStep::ImpressionReceived: {
            EventParams properties{med};
            return Add(Add(properties, params.ImpressionParameters), {num});
        }
        // Serves TryShow, Show, FullyWatched, Closed and Clicked.
        default: return {med, num, placement};
    }
}

bool AnalyticsAdsWithCounters::RecordNeed(AdEvent params) {
    const AdNeededEventLog now{WallClock::UnixSeconds(), IsAdCached(params)};
    // Inserts the entry if this pair of mediation and placement is new, and otherwise finds the
    // last report made for it.
    const auto [known, isFirst] = lastAdNeededLogByMediation.try_emplace({params.MediationName, params.Placement}, now);
    AdNeededEventLog& last = known->second;
    // A need is dropped only if the delay has not passed and the answer is the same. After a
    // report at second 0, the same answer at 60 is dropped and at 61 it is sent, while a changed
    // answer at 5 is sent at once. A dropped need leaves the old time in place, so constant asking
    // cannot put off the next report.
    if (!isFirst && now.TimeStamp - last.TimeStamp <= AdNeededEventDelaySeconds && now.IsAdCached == last.IsAdCached)
        return false;
    last = now;
    return true;
}

void AbstractAnalyticsAds::Send(AdStep step, AdEvent params) {
    if (step == AdStep::FullyWatched) SendAdFullyWatched(params.adType);
    if (step == AdStep::ImpressionReceived) SendAdImpressionReceived(params);
}

void AbstractAnalyticsAds::SendAdFullyWatched(AdType type) {
    constexpr int kEvery = 5, kLastRewarded = 10, kLastInterstitial = 15;
    const bool isRewarded = type == AdType::RewardedVideo;
    // This must come before the count is read, because GetFullViewsCount throws for other types.
    if (!isRewarded && type != AdType::Interstitial)
        return Quorvale::Logger().LogWarning(
            fmt::format("{0}: Not supported AdType ({1})", ShortTypeName(typeid(*this)), NameOf(type)));
    const int count = AnalyticsAdsService::GetFullViewsCount(type);
    // Rewarded videos are reported at 5 and 10 views, interstitials at 5, 10 and 15, with the
    // count appended to the event name.
    if (count % kEvery == 0 && count <= (isRewarded ? kLastRewarded : kLastInterstitial))
        analytics.SendEvent((isRewarded ? "af_ad_reward" : "af_ad_interstitial") + ToText(count), {});
}

void AppsFlyerAnalyticsAds::SendAdImpressionReceived(AdEvent params) {
    Vendor<IAppsFlyer>().LogAdRevenue(params.AdNetworkName, MediationType(params.MediationName), params.Revenue, "USD");
    Quorvale::Logger().LogEvent("AppsFlyer (Revenue SDK Connector)",
                                Format("Mediation: {0}, AdNetwork: {1}, Revenue: {2}", params.MediationName,
                                       params.AdNetworkName, params.Revenue),
                                {});
}

void FirebaseAnalyticsAds::SendAdImpressionReceived(AdEvent params) {
    const EventParams properties{{"ad_platform", params.MediationName},
                                 {"ad_source", params.AdNetworkName},
                                 {"ad_unit_name", params.AdTypeName()},
                                 {"ad_format", params.AdFormatName},
                                 {"currency", "USD"},
                                 {"value", params.Revenue}};
    // The same parameters go out twice, under two event names.
    analytics.SendEvent("ad_impression", properties);
    analytics.SendEvent("custom_ad_impression", properties);
}

}  // namespace QuorvaleSDK
