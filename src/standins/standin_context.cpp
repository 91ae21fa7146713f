/*
 * Queues callbacks with a due time and runs them from the update of a component kept across
 * scenes, so a request is answered in a later frame than the one that made it. Both kinds of
 * answer go through After and then DeliverDue, and settle success or failure only when they are
 * due. Nothing is handed over until StartAnswering has made that component, so After calls it too.
 */
#include "standins/standin_context.h"

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "game/services/sdk/utility/values.h"

namespace {

// Less a hair, so that a sum of frame times that should reach the mark does.
constexpr double kTimeTolerance = 1e-6;

// Lives across scenes on an object of its own, for as long as the stand-ins.
class AnswerPost : public Component {
public:
    Ref<StandInContext> context;

private:
    void Update() override {
        if (context) context->DeliverDue();
    }
};

}  // namespace

void StandInContext::Record(std::string service, std::string event, const Json::Members& params) {
    journal.Record(std::move(service), std::move(event), QuorvaleSDK::ToJson(params));
}

void StandInContext::RecordDataProcessing(std::string service, const std::vector<std::string>& options, int country,
                                          int state) {
    Record(std::move(service), "set_data_processing",
           {{"options", Json::Array(options.begin(), options.end())}, {"country", country}, {"state", state}});
}

void StandInContext::StartAnswering() {
    if (post) return;
    GameObject& object = GameObject::Create("StandInAnswers");
    Keep(object);
    auto& added = object.Add<AnswerPost>();
    added.context = this;
    post = &added;
}

void StandInContext::After(float seconds, std::function<void()> callback) {
    StartAnswering();
    waiting.push_back({Time::UnscaledNow() + seconds - kTimeTolerance, Time::FrameCount(), std::move(callback)});
}

void StandInContext::DeliverDue() {
    // In the order asked. An answer may ask for another, which waits for a later frame.
    std::vector<std::function<void()>> due;
    // Taken off the list before the first one runs, since a callback may call After, which appends
    // to waiting and could move its elements during the pass.
    std::erase_if(waiting, [&](Waiting& answer) {
        if (answer.askedIn == Time::FrameCount() || Time::UnscaledNow() < answer.due) return false;
        due.push_back(std::move(answer.callback));
        return true;
    });
    for (const auto& callback : due) Guarded(callback);
}

void StandInContext::Answer(ServiceStep step, std::function<void(std::optional<VendorError>)> callback) {
    const auto index = static_cast<size_t>(step);
    After(settings.delays[index], [this, step, index, callback] {
        // Looked up when the answer is due, so settings merged during the delay count. With 2
        // here, two answers fail and the third succeeds; kAlways is negative, so it is never used
        // up.
        int& failures = settings.failures[index];
        if (failures == 0) return callback(std::nullopt);
        if (failures > 0) --failures;
        callback(VendorError{1, ToText(step) + " failed"});
    });
}

void StandInContext::AnswerOverNetwork(ServiceStep step, std::function<void(std::optional<VendorError>)> callback) {
    Answer(step, [this, callback](std::optional<VendorError> error) {
        // Being offline overrides the step's own error, but a counted failure has been used up by
        // then.
        callback(settings.online ? error : VendorError{2, "No network"});
    });
}

void StandInContext::Keep(GameObject& object) { Scenes::KeepAcrossLoads(object); }
