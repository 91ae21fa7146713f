/*
 * Supplies the standard track kinds, keyed by the type name that ReadTrack looks up. Each clip
 * kind is a behaviour that reads its settings from the file into the clip's prototype. It asks the
 * frame for its target at each call, so a changed binding takes effect at the next one.
 */
#include "engine/timeline/tracks.h"

#include "engine/animation/animation_track.h"
#include "engine/base/curve.h"
#include "engine/base/data.h"
#include "engine/camera/camera_director.h"
#include "engine/particles/effects.h"

namespace {

// A track of one kind of clip, whose behaviour reads its own members.
template <class Target, class Behaviour, class Mixer = TrackMixer>
class SimpleTrack : public TrackOf<Target> {
    std::unique_ptr<TrackMixer> CreateMixer() const override { return std::make_unique<Mixer>(); }

    std::unique_ptr<TimelineClip> ReadClip(const DataNode& node) const override {
        auto clip = std::make_unique<ClipOf<Behaviour>>();
        // Only the kind's own settings; ReadTimedClip adds start, duration and easeIn.
        clip->prototype.Read(node);
        return clip;
    }
};

struct ActivationBehaviour : ClipBehaviour {
    // SimpleTrack calls Read on its behaviour type, so one is needed even with nothing to read.
    void Read(const DataNode&) {}

    void OnPlay(const ClipFrame& frame) override {
        if (GameObject* target = frame.BoundObject()) target->SetActive(true);
    }

    // Also reached when the director stops mid-clip. The target ends up inactive, whatever it was
    // before the clip.
    void OnEnd(const ClipFrame& frame) override {
        if (GameObject* target = frame.BoundObject()) target->SetActive(false);
    }
};

// Shows the bound camera, gliding it from one set of offsets to another.
struct ShotBehaviour : ClipBehaviour {
    void Read(const DataNode& node) {
        node.Require("from", from);
        // Without "to" and "aimTo" both offsets hold still for the whole shot.
        to = node.Get("to", from);
        node.Require("aim", aim);
        aimTo = node.Get("aimTo", aim);
        node.Read("fieldOfView", fieldOfView);
        node.Read("roll", roll);
        node.Read("blend", blend);
    }

    void OnPlay(const ClipFrame& frame) override {
        if (CameraDirector* director = CameraDirector::Main()) director->BeginShot(frame.Bound<VirtualCamera>(), blend);
    }

    void ProcessFrame(const ClipFrame& frame) override {
        auto* camera = frame.Bound<VirtualCamera>();
        if (!camera) return;
        // Slow at both ends: a quarter through the clip t is about 0.15, halfway it is 0.5.
        const float t = Eased(Ease::InOutSine, frame.Progress());
        camera->followOffset = Lerp(from, to, t);
        camera->trackedObjectOffset = Lerp(aim, aimTo, t);
        camera->fieldOfView = fieldOfView;
        camera->roll = roll;
    }

    void OnEnd(const ClipFrame& frame) override {
        if (CameraDirector* director = CameraDirector::Main()) director->EndShot(frame.Bound<VirtualCamera>());
    }

    Vec3 from{0};
    Vec3 to{0};
    Vec3 aim{0};
    Vec3 aimTo{0};
    float fieldOfView = 45;
    float roll = 0;
    float blend = 0;
};

struct CurveBehaviour : ClipBehaviour {
    void Read(const DataNode& node) { node.Read("curve", curve); }

    void ProcessFrame(const ClipFrame& frame) override {
        // A clip that runs to its end has a last frame with progress 1, so the target is left at
        // the curve's final value.
        if (auto* target = frame.Bound<ICurveTarget>()) target->SetCurveValue(curve.Evaluate(frame.Progress()));
    }

    Curve curve = Curve::Linear({{0, 0}, {1, 1}});
};

class CurveTrack : public SimpleTrack<GameObject, CurveBehaviour> {
    // TrackOf<GameObject> returns null here, so this finds the component that takes the value; the
    // cast crosses from the interface to Component.
    Component* FindBindingComponent(const GameObject& object) const override {
        return dynamic_cast<Component*>(object.Get<ICurveTarget>());
    }
};

// Plays an effect beside the bound object. One that loops follows it and stops with the clip.
struct EffectBehaviour : ClipBehaviour {
    void Read(const DataNode& node) {
        node.Require("effect", effect);
        node.Read("offset", offset);
        node.Read("scale", scale);
        node.Read("shake", shake);
    }

    void OnPlay(const ClipFrame& frame) override {
        // The offset is added along the world's axes; the object's rotation does not turn it.
        if (const GameObject* at = frame.BoundObject())
            playing = SpawnEffect(*effect, at->Position() + offset, kNoRotation, scale);
        // The shake does not depend on a binding, only on a positive strength and a main camera
        // director.
        if (CameraDirector* director = CameraDirector::Main(); director && shake > 0) director->Shake(shake);
    }

    void ProcessFrame(const ClipFrame& frame) override {
        if (const GameObject* at = frame.BoundObject(); at && playing)
            playing->object->SetPosition(at->Position() + offset);
    }

    void OnEnd(const ClipFrame&) override {
        // An effect that does not loop is not cut off by the clip's end.
        if (playing && effect->loop) playing->Stop();
    }

    const Effect* effect = nullptr;
    Vec3 offset{0};
    float scale = 1;
    float shake = 0;
    Ref<ParticleSystem> playing;
};

}  // namespace

// "markers" is a plain TimelineTrack, whose ReadClip fails, so such a track can hold markers but
// no clips.
TrackKinds StandardTrackKinds() {
    return {
        {"activation", MakeTrack<SimpleTrack<GameObject, ActivationBehaviour>>}, {"animation", MakeAnimationTrack},
        {"camera", MakeTrack<SimpleTrack<VirtualCamera, ShotBehaviour>>},        {"curve", MakeTrack<CurveTrack>},
        {"effect", MakeTrack<SimpleTrack<GameObject, EffectBehaviour>>},         {"markers", MakeTrack<TimelineTrack>},
    };
}
