#include "standins/standin_context.h"

#include "engine/scene/scene.h"
#include "game/services/sdk/utility/values.h"

namespace {

Routine CallAfter(float seconds, std::function<void()> callback) {
    co_await RealSeconds(seconds);
    callback();
}

}  // namespace

void StandInContext::Record(std::string service, std::string event, const Json::Members& params) {
    journal.Record(std::move(service), std::move(event), QuorvaleSDK::ToJson(params));
}

void StandInContext::RecordDataProcessing(std::string service, const std::vector<std::string>& options, int country,
                                          int state) {
    Record(std::move(service), "set_data_processing",
           {{"options", Json::Array(options.begin(), options.end())}, {"country", country}, {"state", state}});
}

void StandInContext::After(float seconds, std::function<void()> callback) {
    Routines::Start(this, CallAfter(seconds, std::move(callback)));
}

void StandInContext::Answer(ServiceStep step, std::function<void(std::optional<VendorError>)> callback) {
    const auto index = static_cast<size_t>(step);
    After(settings.delays[index], [this, step, index, callback] {
        int& failures = settings.failures[index];
        if (failures == 0) return callback(std::nullopt);
        if (failures > 0) --failures;
        callback(VendorError{1, ToText(step) + " failed"});
    });
}

void StandInContext::AnswerOverNetwork(ServiceStep step, std::function<void(std::optional<VendorError>)> callback) {
    Answer(step, [this, callback](std::optional<VendorError> error) {
        callback(settings.online ? error : VendorError{2, "No network"});
    });
}

void StandInContext::Keep(GameObject& object) { Scenes::KeepAcrossLoads(object); }
