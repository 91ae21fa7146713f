// What all the stand-ins share: the settings, the journal, the views, and a way to answer later.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "standins/service_journal.h"
#include "standins/service_settings.h"
#include "standins/standin_views.h"

class StandInContext : public Object {
public:
    ServiceSettings settings;
    ServiceJournal journal;
    StandInViews views;
    // After a merge, with the members that it named.
    Event<const Json&> OnSettingsMerged;

    void Record(std::string service, std::string event, const Json::Members& params = {});
    void RecordDataProcessing(std::string service, const std::vector<std::string>& options, int country, int state);

    // In real time, and never in this frame: in the updates of the frame in which it is due, before the routines run,
    // as a phone's libraries call back. A routine that waits a frame for the answer has it in that frame.
    void After(float seconds, std::function<void()> callback);
    // After the step's delay, with an error if the file makes it fail.
    void Answer(ServiceStep step, std::function<void(std::optional<VendorError>)> callback);
    // The same for a step that also fails offline.
    void AnswerOverNetwork(ServiceStep step, std::function<void(std::optional<VendorError>)> callback);

    // A view that stays up when the scene changes.
    template <class View>
    View& Open(const Template<View>& view) {
        View& opened = view.Instantiate();
        Keep(*opened.object);
        return opened;
    }

    // Makes what hands the answers over. Made before the first scene, it updates before anything else, so that
    // whoever passes an answer on in its own update (the SDK's dispatcher) does so in the same frame.
    void StartAnswering();
    // For the component that hands the answers over.
    void DeliverDue();

private:
    struct Waiting {
        double due;       // in unscaled seconds
        int64_t askedIn;  // frame
        std::function<void()> callback;
    };

    static void Keep(GameObject& object);

    std::vector<Waiting> waiting;
    Ref<Component> post;
};

// The base of a stand-in that writes to the journal under one service's name.
template <class Interface>
class StandIn : public Interface {
protected:
    StandIn(StandInContext& shared, const char* serviceName) : context(shared), service(serviceName) {}

    void Record(std::string event, const Json::Members& params = {}) {
        context.Record(service, std::move(event), params);
    }

    StandInContext& context;
    const char* service;
};
