// The client of the publisher's own analytics: a thin facade over its native plug-in.
#pragma once

#include <string>

#include "game/services/vendors/analytics_vendors.h"

namespace QuorvaleSDK {

class MivrelAnalytics {
public:
    // One client for each name, made on first use.
    static MivrelAnalytics& GetInstance(const std::string& instanceName = {});
    explicit MivrelAnalytics(std::string name);

    void EnableLog(bool isEnabled);
    void Init(const std::string& apiKey, const std::string& trackingId);
    void SetServer(const std::string& server);
    void SetTrackingOptions(const EventParams& options);
    void SetMinTimeBetweenSessionsMillis(int64_t millis);
    void SetPrivacyRestrictionCoppa(bool isEnabled);

    void SendEvent(const std::string& event);
    void SendEvent(const std::string& event, const EventParams& properties);
    void SendEvent(const std::string& event, const EventParams& properties, bool outOfSession);
    void SetAbProperties(const std::string& event, const EventParams& properties);
    void RemoveAbProperties();

private:
    std::string Call(const std::string& method, const Json::Array& arguments = {}) const;
    void LogLine(std::string_view text) const;

    std::string instanceName;
    bool isLogEnabled;
};

}  // namespace QuorvaleSDK
