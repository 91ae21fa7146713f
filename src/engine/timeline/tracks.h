// The kinds of track that every timeline may use.
#pragma once

#include "engine/timeline/timeline.h"

// A component with one number for a curve track to drive.
class ICurveTarget {
public:
    virtual ~ICurveTarget() = default;

    virtual void SetCurveValue(float value) = 0;
};

// A clip whose behaviour is a copy of a prototype that was read from the file.
template <class Behaviour>
class ClipOf : public TimelineClip {
public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(prototype); }

    Behaviour prototype;
};

template <class Track>
std::unique_ptr<TimelineTrack> MakeTrack() {
    return std::make_unique<Track>();
}

// "animation", "activation", "camera", "curve", "effect" and "markers".
TrackKinds StandardTrackKinds();
