// Pairs a timeline's tracks with objects that exist only in the running scene. A marker on the
// track and a component on the object hold the same token.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/messages/presentation_messages.h"

// Binds the tracks that carry its token. Of several with one token, the last to wake wins.
class TimelineBindObject : public Component {
public:
    const SignalMessage* bindMessage = nullptr;
    // The first of these that is set; else this object's component of the kind that the track
    // drives; else this object.
    Ref<Object> bindObject;
    Ref<GameObject> bindGameObject;

private:
    void Wake() override;

    void OnBindRequest(const GameMessages::TimelineBindRequest& request);
};

// Turns a timeline's signal into an event.
class SignalMessageReceiver : public Component {
public:
    void ReceiveSignalMessage(const SignalMessage* signalMessage) { OnMessageReceived(signalMessage); }

    Event<const SignalMessage*> OnMessageReceived;
};

// Each needs a director that has a timeline.
namespace TimelineDirectorExtensions {

// Announces every marked track; they are bound when this returns.
void AutoBind(TimelineDirector& director);
// The first track of that name, if there is one.
void Bind(TimelineDirector& director, std::string_view trackName, Component* animator);
// In track order, once for each marker with the token.
std::vector<const TimelineTrack*> FindBySignalMessage(const TimelineDirector& director,
                                                      const SignalMessage* signalMessage);

}  // namespace TimelineDirectorExtensions
