// What the game asks of the six analytics vendors' libraries.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "game/services/vendors/vendor.h"

// An event's properties, in the order they are sent.
using EventParams = Json::Members;

// Also bound on the SDK's locator once it has been activated.
class IAppMetrica : public Object {
public:
    // Only the first call counts.
    virtual void Activate(const std::string& apiKey, bool logs) = 0;
    virtual void ReportEvent(const std::string& name, const EventParams& properties) = 0;
    virtual void SendEventsBuffer() = 0;
};

class IAppsFlyer : public Object {
public:
    using TextParams = std::vector<std::pair<std::string, std::string>>;

    // Where the install came from, as JSON text.
    Event<const std::string&> OnConversionData;

    virtual void SetDebug(bool isDebug) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const TextParams& properties) = 0;
    virtual std::string UserId() const = 0;

    virtual void StartRevenueConnector() = 0;
    virtual void LogAdRevenue(const std::string& network, int mediationType, double revenue,
                              const std::string& currency) = 0;
};

// The publisher's native plug-in: static methods, called by name with the client's instance name first.
class IMivrelPlugin : public Object {
public:
    virtual std::string Call(const std::string& method, const std::string& instanceName,
                             const Json::Array& arguments) = 0;
};

class IFirebase : public Object {
public:
    enum class DependencyStatus { Available, Unavailable };
    enum class Verbosity { Debug = 1, Warning = 3, Error = 4 };

    struct Parameter {
        std::string name;
        std::variant<int64_t, double, std::string> value;
    };

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void CreateDefaultApp() = 0;
    virtual void SetLogLevel(Verbosity level) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

constexpr auto EnumNames(IFirebase::DependencyStatus) { return std::array{"Available", "Unavailable"}; }

class IFacebook : public Object {
public:
    virtual void Init(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
};

// Takes no events from us, but delivers the remote configuration and the A/B test.
class IGameAnalytics : public Object {
public:
    Event<> OnRemoteConfigUpdated;

    virtual void Initialize(bool infoLog) = 0;
    virtual void SubscribeToImpressions(const std::string& mediation) = 0;

    virtual std::string RemoteConfigText() const = 0;
    virtual std::string RemoteConfigValue(const std::string& key, const std::string& fallback = {}) const = 0;
    // Both are empty outside a test.
    virtual std::string AbTestingId() const = 0;
    virtual std::string AbTestingVariantId() const = 0;
};
