/*
 * Forwards analytics calls to a native plug-in, reached by method name with a list of JSON
 * arguments. A client is fetched by name from a per-run store, and its public methods mostly write
 * a log line and then go through Call, which adds the instance name. Property maps cross the
 * border as one JSON string. Settings such as the server and logging are plain forwards too, so
 * their order relative to Init is up to the caller.
 */
#include "game/services/sdk/analytics/vendors/mivrel_analytics.h"

#include <map>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

namespace {

constexpr const char* kPackageVersion = "1.8.1";
constexpr const char* kLibraryName = "mivrel-anvilroad";

struct Clients {
    std::map<std::string, MivrelAnalytics> byName;
};

// The plug-in takes plain ASCII.
std::string Serialize(const EventParams& map) { return ToJson(map).Dump(-1, true); }

}  // namespace

// An empty name is replaced by "$default_instance" before the lookup, so both spellings reach the
// same client. try_emplace builds a client just when the key is absent, and a map keeps its
// elements in place, so a returned reference stays good while other names are added.
MivrelAnalytics& MivrelAnalytics::GetInstance(const std::string& instanceName) {
    const std::string name = instanceName.empty() ? "$default_instance" : instanceName;
    return PerRun<Clients>().byName.try_emplace(name, name).first->second;
}

// Logging starts on in development builds and in the editor, and stays so until EnableLog is
// called. The body already talks to the plug-in, which needs instanceName to be set by then.
MivrelAnalytics::MivrelAnalytics(std::string name)
    : instanceName(std::move(name)), isLogEnabled(Application::IsDevelopmentBuild() || Application::IsEditor()) {
    Call("setLibraryName", {kLibraryName});
}

std::string MivrelAnalytics::Call(const std::string& method, const Json::Array& arguments) const {
    return Vendor<IMivrelPlugin>().Call(method, instanceName, arguments);
}

// The text is joined straight to the prefix, so callers bring their own leading space or colon: "
// sendEvent x" comes out as "MIVRELANALYTICS sendEvent x".
void MivrelAnalytics::LogLine(std::string_view text) const {
    if (isLogEnabled) Log::Info("MIVRELANALYTICS{}", text);
}

// The line is written under the old flag, so switching logs off still leaves a trace.
void MivrelAnalytics::EnableLog(bool isEnabled) {
    LogLine(": EnableLog " + ToText(isEnabled));
    isLogEnabled = isEnabled;
    Call("setDebug", {isEnabled});
}

void MivrelAnalytics::Init(const std::string& apiKey, const std::string& trackingId) {
    LogLine(fmt::format(" Package version: {}", kPackageVersion));
    LogLine(" Native library version: " + Call("getLibraryVersion"));
    LogLine(" api key: " + Masked(apiKey) + "  trackingID: " + trackingId);
    Call("init", {apiKey, trackingId});
    Call("enableForegroundTracking");
}

void MivrelAnalytics::SetServer(const std::string& server) {
    LogLine(":  SetServer " + server);
    Call("setServer", {server});
}

void MivrelAnalytics::SetTrackingOptions(const EventParams& options) {
    LogLine(" setting tracking options " + Serialize(options));
    Call("setTrackingOptions", {Serialize(options)});
}

void MivrelAnalytics::SetMinTimeBetweenSessionsMillis(int64_t millis) {
    LogLine(":  minTimeBetweenSessionsMillis " + ToText(millis));
    Call("setMinTimeBetweenSessionsMillis", {millis});
}

void MivrelAnalytics::SetPrivacyRestrictionCoppa(bool isEnabled) {
    LogLine(isEnabled ? ": COPPA enabled" : ": disableCoppaControl");
    Call(isEnabled ? "enableCoppaControl" : "disableCoppaControl");
}

void MivrelAnalytics::SendEvent(const std::string& event) {
    LogLine(" sendEvent " + event);
    Call("logEvent", {event});
}

// Serialized once, so the logged text is exactly what is sent.
void MivrelAnalytics::SendEvent(const std::string& event, const EventParams& properties) {
    const std::string json = Serialize(properties);
    LogLine(" sendEvent " + event + " with properties " + json);
    Call("logEvent", {event, json});
}

void MivrelAnalytics::SendEvent(const std::string& event, const EventParams& properties, bool outOfSession) {
    const std::string json = Serialize(properties);
    LogLine(Format(" sendEvent {0} with properties {1} and outOfSession {2}", event, json, outOfSession));
    Call("logEvent", {event, json, outOfSession});
}

void MivrelAnalytics::SetAbProperties(const std::string& event, const EventParams& properties) {
    Call("setAbProperties", {event, Serialize(properties)});
}

void MivrelAnalytics::RemoveAbProperties() {
    LogLine(": Remove Ab Properties");
    Call("clearAbProperties");
}

}  // namespace QuorvaleSDK
