// Events about the device and the person: start, return from the background, consent, and where the
// install came from.
#pragma once

#include <optional>
#include <vector>

#include "game/services/sdk/analytics/analytics_service.h"

namespace QuorvaleSDK {

struct CmpInfo;
struct QuorvaleInitInfo;

class IConversionSource {
public:
    virtual ~IConversionSource() = default;

    Event<const EventParams&> OnConversionDataReceived;
    virtual std::string ServiceName() const = 0;
};

class AnalyticsUserService : public Object, public IResolvable {
public:
    // From now on the vendor gets the user events, or the conversions.
    void AddAnalyticsUser(IAnalytics& vendor) { users.push_back({&vendor}); }
    void AddAnalyticsConversion(IAnalytics& vendor) { conversionVendors.push_back(&vendor); }
    void RegisterConversionSource(IConversionSource& source);

    void SendUserInfo();
    void SendQuorvaleSdkInited(const QuorvaleInitInfo& info);
    void SendCmpClosed(const CmpInfo& info);
    void SendTryShowUpdateCmp(int formNumber);

private:
    struct UserWriter {
        IAnalytics* vendor = nullptr;
        std::optional<double> backgroundTimestamp;  // none if it has not seen the game leave
    };

    void ResolveDependencies(ServiceLocator& locator) override;
    void SendAppBackground();
    void SendAppForeground();
    void Send(const std::string& eventName, const EventParams& properties);

    std::vector<UserWriter> users;
    std::vector<IAnalytics*> conversionVendors;
};

// The properties of "application_start".
EventParams UserAnalyticsInfo();

}  // namespace QuorvaleSDK
