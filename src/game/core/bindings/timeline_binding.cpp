/*
 * Matches timeline tracks to scene objects by comparing token pointers. AutoBind collects the
 * marked tracks and publishes a request for each marker found. Every subscribed TimelineBindObject
 * receives it, and one holding the same token binds its target on the director that the request
 * names. Delivery is immediate, so an object has to wake before AutoBind runs in order to be bound
 * by it.
 */
#include "game/core/bindings/timeline_binding.h"

#include "engine/base/log.h"
#include "engine/timeline/timeline_director.h"
#include "game/core/game_level.h"

namespace {

struct MarkedTrack {
    const TimelineTrack* track;
    const SignalMessage* message;
};

// Throws when there is no asset, so callers can walk the tracks without a null check.
const Timeline& TimelineOf(const TimelineDirector& director) {
    if (!director.Asset()) throw std::logic_error("The director has no timeline");
    return *director.Asset();
}

// Gathers the pairs before anything is published, so no handler runs while the tracks are being
// walked. A track with two such markers appears twice.
std::vector<MarkedTrack> MarkedTracks(const TimelineDirector& director) {
    std::vector<MarkedTrack> marked;
    for (const auto& track : TimelineOf(director).tracks) {
        for (const auto& marker : track->markers) {
            // Markers of other kinds give null here and are skipped.
            if (const auto* emitter = dynamic_cast<const SignalEmitterWithMessage*>(marker.get()))
                marked.push_back({track.get(), emitter->message});
        }
    }
    return marked;
}

}  // namespace

void TimelineBindObject::Wake() { GameLevel::Subscribe(this, &TimelineBindObject::OnBindRequest); }

void TimelineBindObject::OnBindRequest(const GameMessages::TimelineBindRequest& request) {
    if (request.bindMessage != bindMessage) return;
    const TimelineTrack& track = *request.trackAsset;
    // Checked before a target is sought, since the search below ends with the object itself and
    // would always find one.
    if (!track.HasBindingType()) {
        Log::Error("Track \"{}\" drives nothing, so {} cannot be bound to it", track.name, object->name);
        return;
    }
    Object* target = bindObject;
    if (!target) target = bindGameObject;
    if (!target) target = track.FindBindingComponent(*object);
    if (!target) target = object;
    // With several holders of one token, each makes this call in the order they subscribed.
    request.director->Bind(&track, target);
}

namespace TimelineDirectorExtensions {

void AutoBind(TimelineDirector& director) {
    for (const auto& [track, message] : MarkedTracks(director))
        GameLevel::Publish(GameMessages::TimelineBindRequest{message, &director, track});
}

void Bind(TimelineDirector& director, std::string_view trackName, Component* animator) {
    const auto& tracks = TimelineOf(director).tracks;
    const auto track = std::ranges::find(tracks, trackName, &TimelineTrack::name);
    if (track != tracks.end()) director.Bind(track->get(), animator);
}

std::vector<const TimelineTrack*> FindBySignalMessage(const TimelineDirector& director,
                                                      const SignalMessage* signalMessage) {
    std::vector<const TimelineTrack*> found;
    for (const auto& [track, message] : MarkedTracks(director))
        if (message == signalMessage) found.push_back(track);
    return found;
}

}  // namespace TimelineDirectorExtensions
