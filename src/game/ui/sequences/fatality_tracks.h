// The game's own timeline tracks, for the finishing moves: clips that carry the hero to the enemy or
// back to where the move began, sounds that play as their clip starts, and cameras by clip weight.
//
//     const Timeline timeline = Timeline::Read(node, GameTrackKinds());
#pragma once

#include <map>

#include "engine/scene/template.h"
#include "engine/timeline/tracks.h"
#include "game/levels/fatality/quick_time_event_context.h"

class MultiAudioClip;
class MultiAudioClipProxy;
class VirtualCamera;

// Brings the hero from where the clip found it to the enemy, plus the offset, by the clip's end.
class MoveToTargetBehaviour : public ClipBehaviour {
public:
    Vec3 offset{0};
    bool alignRotation = false;

    void OnPlay(const ClipFrame&) override { firstFramePassed = false; }
    void ProcessFrame(const ClipFrame& frame) override;

private:
    Vec3 initialPosition{0};
    bool firstFramePassed = false;
};

// Puts the hero back where the finishing move began.
class ResetTransformBehaviour : public ClipBehaviour {
public:
    void ProcessFrame(const ClipFrame& frame) override;
};

// Bound to the finishing move's context, which names the hero and the enemy.
class QuickTimeEventTrack : public TrackOf<QuickTimeEventContext> {
public:
    std::unique_ptr<TimelineClip> ReadClip(const DataNode& node) const override;
};

// Plays a sound, or the hero's own version of one, as its clip starts.
class MultiAudioClipBehaviour : public ClipBehaviour {
public:
    const MultiAudioClip* clip = nullptr;
    MultiAudioClipProxy* clipProxy = nullptr;

    void OnPlay(const ClipFrame&) override;
};

class MultiAudioClipTrack : public TimelineTrack {
public:
    std::unique_ptr<TimelineClip> ReadClip(const DataNode& node) const override;
};

class VirtualCameraPrefabBehaviour : public ClipBehaviour {
public:
    Template<VirtualCamera> VirtualCameraPrefab;
};

// Would switch each clip's camera on while the clip weighs anything; no clip makes a camera yet, so it
// switches nothing.
class VirtualCameraPrefabMixer : public TrackMixer {
public:
    void OnGraphStop() override;

    std::map<const VirtualCameraPrefabBehaviour*, Ref<VirtualCamera>> instances;
};

class VirtualCameraPrefabTrack : public TimelineTrack {
public:
    std::unique_ptr<TrackMixer> CreateMixer() const override { return std::make_unique<VirtualCameraPrefabMixer>(); }
};

// The standard kinds and "quickTimeEvent", "sound" and "cameraPrefab".
TrackKinds GameTrackKinds();
