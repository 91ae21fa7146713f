/*
 * Reads a DataNode into a Timeline. Timeline::Read hands each entry to ReadTrack, which picks the
 * track by its type and fills in markers and clips; the track reads a clip's own settings and
 * ReadTimedClip adds the timing. Both lists leave ReadTrack sorted by time.
 */
#include "engine/timeline/timeline.h"

#include "engine/base/data.h"

namespace {

// Time stays 0 and signal empty unless the caller fills them in, so a "bind" marker is due at the
// start of play.
std::unique_ptr<SignalEmitterWithMessage> MarkerWithToken(const DataNode& name) {
    auto marker = std::make_unique<SignalEmitterWithMessage>();
    marker->message = SignalMessage::Named(name.As<std::string>());
    return marker;
}

std::unique_ptr<SignalEmitter> ReadMarker(const DataNode& node) {
    const auto token = node.Find("message");
    std::unique_ptr<SignalEmitter> marker = token ? MarkerWithToken(*token) : std::make_unique<SignalEmitter>();
    node.Require("time", marker->time);
    node.Read("signal", marker->signal);
    node.Read("number", marker->number);
    node.Read("text", marker->text);
    node.Check(marker->time >= 0, "time must not be negative");
    node.Check(token || !marker->signal.empty(), "a marker needs a signal or a message");
    return marker;
}

std::unique_ptr<TimelineClip> ReadTimedClip(const DataNode& node, const TimelineTrack& track) {
    std::unique_ptr<TimelineClip> clip = track.ReadClip(node);
    node.Require("start", clip->start);
    node.Read("duration", clip->duration);
    node.Read("easeIn", clip->easeIn);
    node.Check(clip->start >= 0 && clip->duration >= 0, "start and duration must not be negative");
    return clip;
}

std::unique_ptr<TimelineTrack> ReadTrack(const DataNode& node, const TrackKinds& kinds) {
    const auto type = node["type"].As<std::string>();
    // Tested ahead of at(), so an unknown type is reported against its node.
    node.Check(kinds.contains(type), fmt::format("there is no track type \"{}\"", type));
    std::unique_ptr<TimelineTrack> track = kinds.at(type)();
    track->name = node.Get("name", type);

    if (const auto token = node.Find("bind")) track->markers.push_back(MarkerWithToken(*token));
    if (const auto markers = node.Find("markers"))
        for (const DataNode& item : markers->Items()) track->markers.push_back(ReadMarker(item));
    if (const auto clips = node.Find("clips"))
        for (const DataNode& item : clips->Items()) track->clips.push_back(ReadTimedClip(item, *track));

    // Stable, so items at the same time keep the file's order and the bind token stays ahead of
    // other markers at 0.
    std::ranges::stable_sort(track->clips, {}, &TimelineClip::start);
    std::ranges::stable_sort(track->markers, {}, &SignalEmitter::time);
    return track;
}

}  // namespace

GameObject* ClipFrame::BoundObject() const {
    // An unbound track has a null binding, which falls through both casts to null.
    const auto* component = dynamic_cast<Component*>(binding);
    return component ? component->object : dynamic_cast<GameObject*>(binding);
}

std::unique_ptr<TimelineClip> TimelineTrack::ReadClip(const DataNode& node) const {
    node.Fail("this type of track has no clips");
}

Timeline Timeline::Read(const DataNode& node, const TrackKinds& kinds) {
    Timeline timeline;
    for (const DataNode& item : node["tracks"].Items()) {
        const TimelineTrack& track = *timeline.tracks.emplace_back(ReadTrack(item, kinds));
        // A clip from 2 lasting 3 and a marker at 6 give a duration of 6; with no clips or markers
        // it stays 0.
        for (const auto& clip : track.clips) timeline.duration = std::max(timeline.duration, clip->End());
        for (const auto& marker : track.markers) timeline.duration = std::max(timeline.duration, marker->time);
    }
    return timeline;
}
