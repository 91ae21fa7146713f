// The two ways in which vendors hear of ads: every step with its counters, or milestones and revenue.
#pragma once

#include <map>
#include <string>

#include "game/services/sdk/analytics/ads_analytics.h"

namespace QuorvaleSDK {

class AnalyticsGameService;

// Every step of one type of ad. "num" counts this run's shows (for a banner, its loads) from 1, and
// "retry" the failed loads since.
class AnalyticsAdsWithCounters : public IAnalyticsAds {
public:
    // Buttons ask for availability all the time, so an unchanged answer is reported only this often.
    static constexpr double AdNeededEventDelaySeconds = 60;

    AnalyticsAdsWithCounters(AnalyticsGameService& gameService, IAnalytics& vendor);

    void Send(AdStep step, AdEvent params) override;

private:
    struct AdNeededEventLog {
        double TimeStamp = 0;
        bool IsAdCached = false;
    };

    EventParams CreateParameters(AdStep step, AdEvent params) const;
    // False if the same was reported a moment ago.
    bool RecordNeed(AdEvent params);

    IAnalytics& analytics;
    std::map<std::pair<std::string, std::string>, AdNeededEventLog> lastAdNeededLogByMediation;
    int Retry = 0;
    int Number = 1;
};

// Every fifth of the first few ads watched, and the revenue of each impression.
class AbstractAnalyticsAds : public IAnalyticsAds {
public:
    explicit AbstractAnalyticsAds(IAnalytics& vendor) : analytics(vendor) {}

    void Send(AdStep step, AdEvent params) override;

protected:
    IAnalytics& analytics;

private:
    void SendAdFullyWatched(AdType type);
    virtual void SendAdImpressionReceived(AdEvent params) = 0;
};

class AppsFlyerAnalyticsAds : public AbstractAnalyticsAds {
    using AbstractAnalyticsAds::AbstractAnalyticsAds;
    void SendAdImpressionReceived(AdEvent params) override;
};

class FirebaseAnalyticsAds : public AbstractAnalyticsAds {
    using AbstractAnalyticsAds::AbstractAnalyticsAds;
    void SendAdImpressionReceived(AdEvent params) override;
};

}  // namespace QuorvaleSDK
