// A sequence as its file describes it: tracks of clips and markers. It holds no running state;
// a TimelineDirector plays it. The format is in docs/content/timelines.md.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/container.h"
#include "engine/timeline/signal.h"

class DataNode;
class TimelineDirector;

// What a clip is told as it plays.
struct ClipFrame {
    TimelineDirector& director;
    Object* binding = nullptr;  // null on an unbound track
    float time = 0;             // since the clip's start, never past its duration
    float duration = 0;
    float weight = 1;

    float Progress() const { return duration > 0 ? Clamp01(time / duration) : 1; }

    // The bound object, or the one that carries the bound component.
    GameObject* BoundObject() const;
    // The bound component, or the first of that kind on the bound object.
    template <class T>
    T* Bound() const {
        if (T* direct = dynamic_cast<T*>(binding)) return direct;
        const GameObject* object = BoundObject();
        return object ? object->Get<T>() : nullptr;
    }
};

// One clip in one play. Every OnPlay is followed by at least one ProcessFrame and by one OnEnd,
// also when a long frame jumps over the whole clip.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnPlay(const ClipFrame&) {}
    virtual void ProcessFrame(const ClipFrame&) {}
    virtual void OnEnd(const ClipFrame&) {}
};

// One track in one play; it runs before the track's clips.
class TrackMixer : public Object {
public:
    virtual void ProcessFrame(const ClipFrame&) {}
    virtual void OnGraphStop() {}
};

class TimelineClip {
public:
    virtual ~TimelineClip() = default;

    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const = 0;
    float End() const { return start + duration; }

    float start = 0;
    float duration = 0;
    float easeIn = 0;  // seconds over which its weight rises to 1
};

class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    // Whether this kind of track drives something that must be bound to it.
    virtual bool HasBindingType() const { return false; }
    // The object's component of the kind that the track drives; null if it has none.
    virtual Component* FindBindingComponent(const GameObject&) const { return nullptr; }
    // The kind that the track drives, and the one of that kind that an injection container holds; the
    // latter throws when it holds none. Null on a track that drives nothing.
    virtual const std::type_info* BindingType() const { return nullptr; }
    virtual Object* ResolveBinding(const Container&) const { return nullptr; }
    virtual std::unique_ptr<TrackMixer> CreateMixer() const { return nullptr; }
    // Makes a clip from its entry in the file. The timing is filled in afterwards.
    virtual std::unique_ptr<TimelineClip> ReadClip(const DataNode& node) const;

    std::string name;
    std::vector<std::unique_ptr<TimelineClip>> clips;     // by rising start
    std::vector<std::unique_ptr<SignalEmitter>> markers;  // by rising time
};

// A track that drives a T: a component, or GameObject.
template <class T>
class TrackOf : public TimelineTrack {
public:
    bool HasBindingType() const override { return true; }
    Component* FindBindingComponent([[maybe_unused]] const GameObject& object) const override {
        if constexpr (std::is_same_v<T, GameObject>) return nullptr;
        else return object.Get<T>();
    }
    const std::type_info* BindingType() const override { return &typeid(T); }
    Object* ResolveBinding(const Container& container) const override { return &container.Resolve<T>(); }
};

// The track kinds that a file may use, by the name in its "type".
using TrackKinds = std::map<std::string, std::function<std::unique_ptr<TimelineTrack>()>>;

struct Timeline {
    static Timeline Read(const DataNode& node, const TrackKinds& kinds);

    float duration = 0;  // to the last clip's end or the last marker
    std::vector<std::unique_ptr<TimelineTrack>> tracks;
};
