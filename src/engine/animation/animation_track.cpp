/*
 * Lets a timeline clip pose the bound animator: playing takes the bones over, frames sample the
 * named clip at the frame's time multiplied by the speed, and the end gives the bones back.
 */
#include "engine/animation/animation_track.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/base/data.h"
#include "engine/timeline/tracks.h"

namespace {

// Holds the animator from the clip's start to its end; a copy is a holder of its own.
struct PoseBehaviour : ClipBehaviour {
    void Read(const DataNode& node) {
        node.Require("clip", clip);
        // Checked while the node is read, because Sample would otherwise throw on an unknown name
        // only once the clip plays.
        node["clip"].Check(Animations::FindClip(clip) != nullptr, fmt::format("there is no clip \"{}\"", clip));
        node.Read("speed", speed);
    }

    void OnPlay(const ClipFrame& frame) override {
        if (Animator* animator = frame.Bound<Animator>()) animator->TakeOver(&holder);
    }

    void ProcessFrame(const ClipFrame& frame) override {
        if (Animator* animator = frame.Bound<Animator>()) animator->Sample(clip, frame.time * speed, frame.weight);
    }

    void OnEnd(const ClipFrame& frame) override {
        if (Animator* animator = frame.Bound<Animator>()) animator->GiveBack(&holder);
    }

    std::string clip;
    float speed = 1;
    // Its id stands in the animator's holders, so of two overlapping clips the first to end does
    // not release the bones.
    Object holder;
};

class AnimationTrack : public TrackOf<Animator> {
    std::unique_ptr<TimelineClip> ReadClip(const DataNode& node) const override {
        auto clip = std::make_unique<ClipOf<PoseBehaviour>>();
        clip->prototype.Read(node);
        return clip;
    }
};

}  // namespace

std::unique_ptr<TimelineTrack> MakeAnimationTrack() { return std::make_unique<AnimationTrack>(); }
