// The analytics vendors' stand-ins. What they are told goes to the journal, and nowhere else.
#pragma once

#include "game/services/vendors/analytics_vendors.h"
#include "standins/standin_context.h"

// Declares one class for each analytics vendor, built on StandIn, which gives them the shared
// context, a service name and Record. Most calls are written down under that name and have no
// other effect. The few that have an answer get it from the context's settings, either at once in
// a getter or later through a callback or event. What little state there is here shows which
// answers have arrived.
class LocalAppMetrica : public StandIn<IAppMetrica> {
public:
    explicit LocalAppMetrica(StandInContext& shared) : StandIn(shared, "AppMetrica") {}

    void Activate(const std::string&, bool logs) override;
    void ReportEvent(const std::string& name, const EventParams& properties) override { Record(name, properties); }
    // Events are written as they come, so there is never anything to flush.
    void SendEventsBuffer() override {}

private:
    // Makes Activate record only once.
    bool isActivated = false;
};

// Start has to be called before any conversion data is sent; Init only leaves a record.
class LocalAppsFlyer : public StandIn<IAppsFlyer> {
public:
    explicit LocalAppsFlyer(StandInContext& shared) : StandIn(shared, "AppsFlyer") {}

    void SetDebug(bool isDebug) override { Record("set_debug", {{"debug", isDebug}}); }
    // Neither argument is named or recorded, so the journal shows no more than that the call was
    // made.
    void Init(const std::string&, const std::string&) override { Record("init"); }
    void Start() override;
    void SendEvent(const std::string& name, const TextParams& properties) override {
        // Copies the pairs of texts into the parameter type that Record takes.
        Record(name, {properties.begin(), properties.end()});
    }
    // The same id on each run, so it cannot tell two installs apart.
    std::string UserId() const override { return "local-install"; }
    void StartRevenueConnector() override { Record("start_revenue_connector"); }
    void LogAdRevenue(const std::string& network, int mediationType, double revenue,
                      const std::string& currency) override;

private:
    void DeliverConversion();
};

// One entry point for all methods: the method's name and its arguments come in as data, and the
// result goes back as text.
class LocalMivrelPlugin : public StandIn<IMivrelPlugin> {
public:
    explicit LocalMivrelPlugin(StandInContext& shared) : StandIn(shared, "Mivrel") {}

    std::string Call(const std::string& method, const std::string& instanceName, const Json::Array& arguments) override;
};

class LocalFirebase : public StandIn<IFirebase> {
public:
    explicit LocalFirebase(StandInContext& shared) : StandIn(shared, "Firebase") {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void CreateDefaultApp() override { Record("create_app"); }
    // The level is written as its number, since a record holds plain values and not enums.
    void SetLogLevel(Verbosity level) override { Record("set_log_level", {{"level", static_cast<int>(level)}}); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
};

class LocalFacebook : public StandIn<IFacebook> {
public:
    explicit LocalFacebook(StandInContext& shared) : StandIn(shared, "Facebook") {}

    void Init(std::function<void()> done) override;
    // False until Init has been answered without an error.
    bool IsInitialized() const override { return isInitialized; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        // Takes the context's own method instead of Record, as LocalAudienceNetwork does, so both
        // vendors' privacy options are recorded by the same code.
        context.RecordDataProcessing(service, options, country, state);
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        Record("set_advertiser_tracking", {{"enabled", enabled}});
    }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override {
        Record("set_advertiser_id_collection", {{"enabled", enabled}});
    }
    void ActivateApp() override { Record("activate_app"); }

private:
    bool isInitialized = false;
};

class LocalGameAnalytics : public StandIn<IGameAnalytics> {
public:
    explicit LocalGameAnalytics(StandInContext& shared) : StandIn(shared, "GameAnalytics") {}

    void Initialize(bool infoLog) override;
    void SubscribeToImpressions(const std::string& mediation) override {
        Record("subscribe_impressions", {{"mediation", mediation}});
    }
    // Before the first delivery this is the text of an empty object.
    std::string RemoteConfigText() const override { return delivered.Dump(); }
    std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const override;
    // Both test ids come straight from the settings, so they are there even before a configuration
    // has been delivered.
    std::string AbTestingId() const override { return context.settings.abTestId; }
    std::string AbTestingVariantId() const override { return context.settings.abTestVariant; }

private:
    void DeliverRemoteConfig();

    // Starts as an object and not as null, so that a lookup before the first delivery finds no key
    // and gives the fallback. A delivery replaces it whole; keys are not merged.
    Json delivered = Json::MakeObject();
};
