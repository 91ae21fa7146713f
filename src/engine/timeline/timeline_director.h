// Plays a Timeline in game time, and knows which object each of its tracks drives.
#pragma once

#include <map>
#include <memory>

#include "engine/timeline/timeline.h"

// A component on the director's object that hears every marker.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;

    virtual void OnNotify(const SignalEmitter& marker) = 0;
};

// Calls a reaction for each signal that it knows.
class SignalReceiver : public Component, public INotificationReceiver {
public:
    void OnNotify(const SignalEmitter& marker) override;

    std::map<std::string, std::function<void(const SignalEmitter&)>> reactions;
};

// A clip or a receiver may stop the director, or give it another timeline, from inside a call.
class TimelineDirector : public Component {
public:
    const Timeline* Asset() const { return asset; }
    // Stops, and forgets the bindings. The timeline must outlive its use here.
    void SetAsset(const Timeline* timeline);

    // To a component or a GameObject.
    void Bind(const TimelineTrack* track, Object* target) { bindings[track] = target; }
    Object* BindingOf(const TimelineTrack* track) const;

    // Fresh behaviours for every clip, at time 0 and speed 1. Play does it when there are none.
    void RebuildGraph();
    bool HasGraph() const { return graph != nullptr; }
    // The first evaluation comes with the next timeline step. It stops by itself at the end.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    float CurrentTime() const { return time; }
    // Markers that are jumped over do not fire.
    void Seek(float seconds);
    // Lasts until the graph is rebuilt.
    void SetSpeed(float factor) { speed = std::max(factor, 0.0f); }

    // For the frame loop.
    static void StepAll();

private:
    struct Graph;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(float deltaTime);
    void EvaluateTracks(Graph& running);
    void FireMarkers(Graph& running);

    const Timeline* asset = nullptr;
    std::map<const TimelineTrack*, Ref<Object>> bindings;
    std::shared_ptr<Graph> graph;
    bool isPlaying = false;
    float time = 0;
    float speed = 1;
};
