/*
 * Passes each ad step to the writers registered for that ad's type, and keeps the number of fully
 * watched ads in the saved preferences. Events about the mediation's own start take another path,
 * straight to the vendors registered for them.
 */
#include "game/services/sdk/analytics/ads_analytics.h"

#include "engine/platform/prefs.h"
#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK {

namespace {

// Null for a type that is not counted.
const char* WatchedCountKey(AdType type) {
    if (type == AdType::RewardedVideo) return "Quorvale.RewardedVideoCount";
    return type == AdType::Interstitial ? "Quorvale.InterstitialVideoCount" : nullptr;
}

}  // namespace

void AnalyticsAdsService::Send(AdStep step, AdEvent params) {
    const char* countKey = WatchedCountKey(params.adType);
    // The new count is saved before the writers run, because the milestone writer reads it back:
    // otherwise the fifth view would still look like the fourth. The key check keeps types without
    // a counter away from GetFullViewsCount, which throws for them.
    if (step == AdStep::FullyWatched && countKey) Prefs::SetInt(countKey, GetFullViewsCount(params.adType) + 1);
    // A type without writers gets an empty list here, and nothing is sent.
    for (const auto& writer : writersByAdType[params.adType]) writer->Send(step, params);
}

int AnalyticsAdsService::GetFullViewsCount(AdType type) {
    if (const char* key = WatchedCountKey(type)) return Prefs::GetInt(key, 0);
    const std::string problem = "Counting full AdType(" + NameOf(type) + ") views not implemented";
    Quorvale::Logger().LogError(problem);
    throw std::invalid_argument(problem);
}

void AnalyticsAdsService::SendMediationInit(const std::string& mediationName, const std::string& version) {
    SendMediationEvent("med_sdk_init", {{"med", mediationName}, {"ver", version}});
}

void AnalyticsAdsService::SendMediationInitSuccess(const std::string& mediationName) {
    SendMediationEvent("med_sdk_init_success", {{"med", mediationName}});
}

void AnalyticsAdsService::SendMediationInitFail(const std::string& mediationName) {
    SendMediationEvent("med_sdk_init_error", {{"med", mediationName}});
}

void AnalyticsAdsService::SendMediationEvent(const std::string& eventName, const EventParams& properties) {
    for (IAnalytics* vendor : mediationVendors) vendor->SendEvent(eventName, properties);
}

}  // namespace QuorvaleSDK
