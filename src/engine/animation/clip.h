// A clip: key poses of named bones with the easing into each, the root's travel, and the events it
// raises on the way. Rotations and offsets are from the bone's rest pose, in its parent's space.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/maths.h"

// Values at rising times; `ease` shapes the way into a key from the one before. It holds its end
// values outside its keys, and an overshooting ease overshoots.
template <class Value>
struct KeyTrack {
    struct Key {
        float time = 0;  // seconds
        Ease ease = Ease::InOutQuad;
        Value value{};
    };

    std::vector<Key> keys;

    Value Sample(float seconds) const;
};

struct ClipEvent {
    float time = 0;  // seconds
    std::string name;
};

struct AnimationClip {
    std::string name;
    std::string file;
    std::string skeleton;  // empty for a clip of any named objects
    float length = 1;      // seconds
    bool loop = false;
    std::vector<std::pair<std::string, KeyTrack<Quat>>> turns;
    std::vector<std::pair<std::string, KeyTrack<Vec3>>> shifts;
    KeyTrack<Vec3> root;            // how far the clip has carried the object, in the object's space
    std::vector<ClipEvent> events;  // by rising time
    // Float parameters that the clip drives while it plays, by the seconds into it.
    std::vector<std::pair<std::string, Curve>> curves;
};
