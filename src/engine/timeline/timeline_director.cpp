/*
 * Drives a Timeline through a Graph of per-play state. StepAll advances the playing directors:
 * time moves on, tracks run their mixer and clips, due markers fire, and reaching the end stops
 * the play. Stop detaches the Graph and sets isStopped, which the evaluation checks between calls
 * because a call may stop the director.
 */
#include "engine/timeline/timeline_director.h"

#include "engine/scene/roster.h"

// The running state of one play. Whoever evaluates it holds a share, so that it outlasts a Stop
// from inside the evaluation.
struct TimelineDirector::Graph {
    enum class Phase { Ahead, Playing, Passed };

    struct Clip {
        const TimelineClip* asset;
        std::unique_ptr<ClipBehaviour> behaviour;
        Phase phase = Phase::Ahead;
    };

    struct Track {
        const TimelineTrack* asset;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<Clip> clips{};
    };

    std::vector<Track> tracks;
    std::vector<const SignalEmitter*> markers;  // of all tracks, by rising time
    size_t nextMarker = 0;
    bool isStopped = false;
};

namespace {

// With start 2, duration 3 and easeIn 1, a time of 2.25 gives local 0.25 and weight 0.25; a time
// of 7 gives local 3 and weight 1.
ClipFrame FrameOf(TimelineDirector& director, const TimelineTrack* track, const TimelineClip& clip) {
    const float local = std::clamp(director.CurrentTime() - clip.start, 0.0f, clip.duration);
    return {director, director.BindingOf(track), local, clip.duration,
            clip.easeIn > 0 ? Clamp01(local / clip.easeIn) : 1};
}

}  // namespace

void SignalReceiver::OnNotify(const SignalEmitter& marker) {
    if (const auto reaction = reactions.find(marker.signal); reaction != reactions.end()) reaction->second(marker);
}

void TimelineDirector::SetAsset(const Timeline* timeline) {
    // Must come first: the OnEnd frames look up the old bindings, and the Graph points into the
    // old timeline.
    Stop();
    asset = timeline;
    bindings.clear();
}

Object* TimelineDirector::BindingOf(const TimelineTrack* track) const {
    const auto found = bindings.find(track);
    return found != bindings.end() ? found->second.Get() : nullptr;
}

void TimelineDirector::RebuildGraph() {
    Stop();
    speed = 1;
    if (!asset) return;
    graph = std::make_shared<Graph>();
    for (const auto& track : asset->tracks) {
        graph->tracks.push_back({track.get(), track->CreateMixer()});
        for (const auto& clip : track->clips)
            graph->tracks.back().clips.push_back({clip.get(), clip->CreateBehaviour()});
        for (const auto& marker : track->markers) graph->markers.push_back(marker.get());
    }
    // Merges the tracks' markers into one order, which Seek's binary search and FireMarkers need.
    std::ranges::stable_sort(graph->markers, {}, &SignalEmitter::time);
}

void TimelineDirector::Play() {
    if (!graph) RebuildGraph();
    // With no asset there is no graph, so the director does not count as playing and StepAll
    // passes it by.
    isPlaying = graph != nullptr;
}

void TimelineDirector::Stop() {
    isPlaying = false;
    // Taking the graph first makes a Stop from within OnEnd find nothing to do.
    if (const std::shared_ptr<Graph> stopped = std::exchange(graph, nullptr)) {
        stopped->isStopped = true;
        for (Graph::Track& track : stopped->tracks) {
            // Only clips that are between OnPlay and OnEnd are told. Passed keeps an evaluation
            // still under way from going on to the others.
            for (Graph::Clip& clip : track.clips)
                if (std::exchange(clip.phase, Graph::Phase::Passed) == Graph::Phase::Playing)
                    Guarded([&] { clip.behaviour->OnEnd(FrameOf(*this, track.asset, *clip.asset)); });
            if (track.mixer) Guarded([&] { track.mixer->OnGraphStop(); });
        }
    }
    // Reset last, since the OnEnd frames above are worked out from it.
    time = 0;
}

void TimelineDirector::Seek(float seconds) {
    if (!graph) RebuildGraph();
    if (!graph) return;
    time = std::clamp(seconds, 0.0f, asset->duration);
    // With markers at 1, 2 and 4, a seek to 2 makes the one at 2 next, so it still fires.
    const auto next = std::ranges::lower_bound(graph->markers, time, {}, &SignalEmitter::time);
    graph->nextMarker = static_cast<size_t>(next - graph->markers.begin());
    for (Graph::Track& track : graph->tracks) {
        for (Graph::Clip& clip : track.clips) {
            if (clip.phase == Graph::Phase::Playing) clip.behaviour->OnEnd(FrameOf(*this, track.asset, *clip.asset));
            // A clip that spans the new time goes back to Ahead and gets OnPlay at the next
            // evaluation.
            clip.phase = clip.asset->End() < time ? Graph::Phase::Passed : Graph::Phase::Ahead;
        }
    }
}

void TimelineDirector::StepAll() {
    Roster<TimelineDirector>::ForEach([](TimelineDirector& director) {
        if (director.isPlaying) director.Advance(Time::Delta());
    });
}

void TimelineDirector::OnEnable() { Roster<TimelineDirector>::Add(this); }

void TimelineDirector::Advance(float deltaTime) {
    const std::shared_ptr<Graph> running = graph;
    time = std::min(time + deltaTime * speed, asset->duration);
    EvaluateTracks(*running);
    FireMarkers(*running);
    // isStopped is read first, because after a stop asset may be null or another timeline.
    if (!running->isStopped && time >= asset->duration) Stop();
}

// Each call is guarded on its own: a faulty clip must not keep the last signal from firing.
void TimelineDirector::EvaluateTracks(Graph& running) {
    for (Graph::Track& track : running.tracks) {
        if (running.isStopped) return;
        if (track.mixer)
            Guarded([&] { track.mixer->ProcessFrame({*this, BindingOf(track.asset), time, asset->duration}); });
        for (Graph::Clip& clip : track.clips) {
            if (clip.phase == Graph::Phase::Passed || time < clip.asset->start) continue;
            const auto call = [&](void (ClipBehaviour::*hook)(const ClipFrame&)) {
                if (!running.isStopped)
                    Guarded([&] { (*clip.behaviour.*hook)(FrameOf(*this, track.asset, *clip.asset)); });
            };
            // A jump from 0.5 to 3 over a clip from 1 to 2 makes all three calls in this pass,
            // each with local time 1.
            if (std::exchange(clip.phase, Graph::Phase::Playing) == Graph::Phase::Ahead) call(&ClipBehaviour::OnPlay);
            call(&ClipBehaviour::ProcessFrame);
            if (time < clip.asset->End()) continue;
            clip.phase = Graph::Phase::Passed;
            call(&ClipBehaviour::OnEnd);
        }
    }
}

void TimelineDirector::FireMarkers(Graph& running) {
    while (!running.isStopped && running.nextMarker < running.markers.size()) {
        const SignalEmitter& marker = *running.markers[running.nextMarker];
        if (marker.time > time) return;
        // Moved on before the receivers run, so that a Seek from one of them is not overwritten.
        ++running.nextMarker;
        for (auto* receiver : object->GetAll<INotificationReceiver>()) Guarded([&] { receiver->OnNotify(marker); });
    }
}
