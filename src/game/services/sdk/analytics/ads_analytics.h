// Turns the life of ads into vendor events, and keeps the saved counts of ads watched to the end.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/sdk/ads/ad_action_params.h"
#include "game/services/sdk/analytics/analytics_service.h"

namespace QuorvaleSDK {

enum class AdStep {
    Requested,
    Loaded,
    LoadFailed,
    Needed,
    TryShow,
    Show,
    ShowFailed,
    FullyWatched,
    Closed,
    Clicked,
    ImpressionReceived
};

// One vendor's writer of ad events.
class IAnalyticsAds : public Object {
public:
    virtual void Send(AdStep step, AdEvent params) = 0;
};

class AnalyticsAdsService : public Object {
public:
    void AddAnalyticsAds(std::unique_ptr<IAnalyticsAds> writer, AdType type) {
        writersByAdType[type].push_back(std::move(writer));
    }
    void AddAnalyticsAdMediations(IAnalytics& vendor) { mediationVendors.push_back(&vendor); }

    void Send(AdStep step, AdEvent params);
    void SendMediationInit(const std::string& mediationName, const std::string& version);
    void SendMediationInitSuccess(const std::string& mediationName);
    void SendMediationInitFail(const std::string& mediationName);

    // Over the device's life. Throws for anything but the two full-screen types.
    static int GetFullViewsCount(AdType type);

private:
    void SendMediationEvent(const std::string& eventName, const EventParams& properties);

    std::map<AdType, std::vector<std::unique_ptr<IAnalyticsAds>>> writersByAdType;
    std::vector<IAnalytics*> mediationVendors;
};

}  // namespace QuorvaleSDK
