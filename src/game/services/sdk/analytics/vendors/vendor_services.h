// The six analytics vendors, in the order they start. Four take events; two only run their library.
#pragma once

#include <limits>

#include "game/services/sdk/analytics/analytics_service.h"

namespace QuorvaleSDK {

// A lower priority starts earlier. With the values below the order is AppMetrica at the minimum,
// AppsFlyer at -1, Mivrel at 0, then the rest at the maximum.
inline constexpr int kStartsFirst = std::numeric_limits<int>::min();
// Shared by Facebook, Firebase and GameAnalytics, so priority alone does not settle the order
// among these three.
inline constexpr int kStartsLast = std::numeric_limits<int>::max();

// On success it also binds IAppMetrica, which the game reports to directly.
class AppMetricaAnalyticsService : public IAnalytics {
public:
    std::string ServiceName() const override { return "AppMetrica"; }
    int Priority() const override { return kStartsFirst; }
    void SendEvent(const std::string& eventName, const EventParams& properties) override;

private:
    void StartService(bool) override;
};

class AppsFlyerAnalyticsService : public IAnalytics {
public:
    std::string ServiceName() const override { return "AppsFlyer"; }
    // Has to stay below Mivrel's 0, because that service reads the AppsFlyer user id while it
    // starts.
    int Priority() const override { return -1; }
    void SendEvent(const std::string& eventName, const EventParams& properties) override;

private:
    void StartService(bool) override;
};

// After AppsFlyer, whose id it takes for the user's.
class MivrelAnalyticsService : public IAnalytics {
public:
    std::string ServiceName() const override { return "MivrelAnalytics"; }
    int Priority() const override { return 0; }
    void SendEvent(const std::string& eventName, const EventParams& properties) override;

private:
    void StartService(bool) override;
};

// The one service here that uses the tracking flag given to StartService; the others leave it
// unnamed.
class FacebookAnalyticsService : public IAnalytics {
public:
    std::string ServiceName() const override { return "Facebook"; }
    int Priority() const override { return kStartsLast; }
    void SendEvent(const std::string&, const EventParams&) override;
    // Public, so the choice can also be changed apart from the start; it reports no initialization
    // result.
    void SetFBAdvertiserTracking(bool isEnabled);

private:
    void StartService(bool isTrackingEnabled) override;
    // Second half of the start, run from the library's Init callback; it decides between Success
    // and Failed.
    void OnLibraryStarted(bool isTrackingEnabled);
};

class FirebaseAnalyticsService : public IAnalytics {
public:
    // Static, so code can subscribe without holding the service. It is raised just when the
    // dependency check succeeds, so a subscriber must not wait for it as a sign that Firebase has
    // finished starting.
    static inline Event<> OnFirebaseDependenciesReady;

    std::string ServiceName() const override { return "Firebase"; }
    int Priority() const override { return kStartsLast; }
    void SendEvent(const std::string& eventName, const EventParams& properties) override;

private:
    void StartService(bool) override;
    void OnDependenciesChecked(IFirebase::DependencyStatus status);
};

class GameAnalyticsService : public IAnalytics {
public:
    std::string ServiceName() const override { return "GameAnalytics"; }
    int Priority() const override { return kStartsLast; }
    void SendEvent(const std::string&, const EventParams&) override;

private:
    void StartService(bool) override;
};

}  // namespace QuorvaleSDK
