/*
 * Turns analytics calls into records and plays back what the vendors would answer: conversion
 * data, a dependency status, an initialised flag and a remote configuration. Answers go through
 * the context, most of them under a ServiceStep that lets them fail. Conversion data and remote
 * configuration are sent at start and again when merged settings name them.
 */
#include "standins/local_analytics.h"

#include "game/services/sdk/utility/values.h"

void LocalAppMetrica::Activate(const std::string&, bool logs) {
    // exchange returns the old value, so the first call records and later ones do nothing, even
    // with another logs value.
    if (!std::exchange(isActivated, true)) Record("activate", {{"logs", logs}});
}

void LocalAppsFlyer::Start() {
    Record("start");
    DeliverConversion();
    // A merge that does not name the conversion, such as one that changes only the country, sends
    // nothing again.
    context.OnSettingsMerged.Add(this, [this](const Json& changes) {
        if (changes.Find("conversion")) DeliverConversion();
    });
}

// A frame later the vendor that hears of conversions has started too.
void LocalAppsFlyer::DeliverConversion() {
    if (context.settings.conversion.empty()) return;
    // The payload is copied into the callback, so a change of settings before it runs does not
    // alter what is delivered.
    context.After(0, [this, payload = context.settings.conversion] { OnConversionData(payload); });
}

void LocalAppsFlyer::LogAdRevenue(const std::string& network, int mediationType, double revenue,
                                  const std::string& currency) {
    Record("ad_revenue",
           {{"network", network}, {"mediation", mediationType}, {"revenue", revenue}, {"currency", currency}});
}

// An event is recorded under its own name, other methods under the method's name. For "init" the
// comparison counts as 1 and moves the start of the copied arguments by one: of three arguments,
// the last two are recorded.
std::string LocalMivrelPlugin::Call(const std::string& method, const std::string& instanceName,
                                    const Json::Array& arguments) {
    if (method == "logEvent") {
        const Json properties = arguments.size() > 1 ? Json::Parse(arguments[1].AsString()) : Json::MakeObject();
        Record(arguments.at(0).AsString(), properties.AllMembers());
    } else {
        // The first argument of "init" is the key.
        Record(method, {{"instance", instanceName},
                        {"arguments", Json::Array(arguments.begin() + (method == "init"), arguments.end())}});
    }
    return method == "getLibraryVersion" ? "local" : "";
}

void LocalFirebase::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Record("check_dependencies");
    context.Answer(ServiceStep::Firebase,
                   [done](auto error) { done(error ? DependencyStatus::Unavailable : DependencyStatus::Available); });
}

void LocalFirebase::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    EventParams properties;
    for (const Parameter& each : parameters)
        std::visit([&](const auto& value) { properties.emplace_back(each.name, value); }, each.value);
    Record(name, properties);
}

void LocalFacebook::Init(std::function<void()> done) {
    Record("init");
    context.Answer(ServiceStep::Facebook, [this, done](auto error) {
        // Set before done runs, so that the callback can ask IsInitialized. It is called after a
        // failure too, and the flag is how it can tell.
        isInitialized = !error;
        done();
    });
}

void LocalGameAnalytics::Initialize(bool infoLog) {
    Record("initialize", {{"infoLog", infoLog}});
    DeliverRemoteConfig();
    context.OnSettingsMerged.Add(this, [this](const Json& changes) {
        if (changes.Find("remoteConfig")) DeliverRemoteConfig();
    });
}

// Offline too, as from the library's cache.
void LocalGameAnalytics::DeliverRemoteConfig() {
    // Null means that no configuration arrives at all: the update event is not raised. An empty
    // object is still delivered.
    if (context.settings.remoteConfig.IsNull()) return;
    context.Answer(ServiceStep::RemoteConfig, [this, config = context.settings.remoteConfig](auto error) {
        // After a failure the values delivered earlier stay, and listeners hear nothing.
        if (error) return;
        // Stored before the event, so that a listener reads the new values.
        delivered = config;
        OnRemoteConfigUpdated();
    });
}

std::string LocalGameAnalytics::RemoteConfigValue(const std::string& key, const std::string& fallback) const {
    const Json* value = delivered.Find(key);
    return value ? QuorvaleSDK::ValueText(*value) : fallback;
}
