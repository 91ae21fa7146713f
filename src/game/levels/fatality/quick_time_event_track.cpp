/*
 * Turns the clips of a "fatality" track into movement of the two fighters. ReadClip chooses a
 * behaviour by the clip's kind and reads its settings; during play the behaviour reaches the
 * fighters through the bound QuickTimeEventContext. The moving clips note the starting pose in
 * OnPlay and work out each frame from that pose and the clip's progress, so the result does not
 * depend on the frame rate and no error builds up. The context must have set its fighters and
 * InitialPositon before the timeline plays.
 */
#include "game/levels/fatality/quick_time_event_track.h"

#include "engine/animation/animator.h"
#include "engine/base/curve.h"
#include "engine/base/data.h"
#include "engine/timeline/tracks.h"
#include "game/fights/character/player_controller.h"
#include "game/levels/fatality/quick_time_event_context.h"

namespace {

// Null when the track is unbound or the fighter is missing; callers then leave the frame alone.
GameObject* Subject(const ClipFrame& frame, bool enemy) {
    auto* context = frame.Bound<QuickTimeEventContext>();
    if (!context) return nullptr;
    return enemy ? context->EnemyTransform() : context->CharacterTransform();
}

// The hero closes in on the enemy, stopping `gap` short of it.
struct MoveBehaviour : ClipBehaviour {
    void Read(const DataNode& node) {
        node.Require("gap", gap);
        node.Check(gap >= 0.5f, "the hero keeps at least 0.5 from the enemy");
    }
    void OnPlay(const ClipFrame& frame) override {
        if (GameObject* hero = Subject(frame, false)) start = hero->Position();
    }
    void ProcessFrame(const ClipFrame& frame) override {
        GameObject* hero = Subject(frame, false);
        GameObject* enemy = Subject(frame, true);
        if (!hero || !enemy) return;
        // The enemy's place is read each frame, so the hero still ends at the right gap if the
        // enemy shifts. From z 2 towards an enemy at z 10 with a gap of 1, the target is 9, and
        // halfway through the clip the hero is at 5.5. Only z changes.
        const float target = enemy->Position().z - gap;
        const float t = Eased(Ease::InOutQuad, frame.Progress());
        hero->SetPosition({start.x, start.y, start.z + (target - start.z) * t});
    }

    float gap = 1;
    Vec3 start{0};
};

// Back where the move began, facing down the road.
struct ReturnBehaviour : ClipBehaviour {
    void Read(const DataNode&) {}
    void OnPlay(const ClipFrame& frame) override {
        if (GameObject* hero = Subject(frame, false)) start = hero->Position();
    }
    void ProcessFrame(const ClipFrame& frame) override {
        auto* context = frame.Bound<QuickTimeEventContext>();
        GameObject* hero = Subject(frame, false);
        if (!context || !hero) return;
        const float t = Eased(Ease::InOutQuad, frame.Progress());
        hero->SetPosition(Lerp(start, context->InitialPositon, t));
    }
    // Sets the exact place, as the last processed frame may fall short of full progress.
    void OnEnd(const ClipFrame& frame) override {
        auto* context = frame.Bound<QuickTimeEventContext>();
        if (GameObject* hero = Subject(frame, false); context && hero) {
            hero->SetPosition(context->InitialPositon);
            hero->SetRotation(kNoRotation);
        }
    }

    Vec3 start{0};
};

// Starts a cross-fade once, on entry, and leaves the rest to the animator. It acts on the hero
// unless the clip sets enemy, whereas shove and spin act on the enemy by default.
struct PoseBehaviour : ClipBehaviour {
    void Read(const DataNode& node) {
        node.Require("state", state);
        node.Read("fade", fade);
        node.Read("enemy", enemy);
    }
    void OnPlay(const ClipFrame& frame) override {
        auto* context = frame.Bound<QuickTimeEventContext>();
        if (!context) return;
        PlayerController* fighter = enemy ? context->Enemy.Get() : context->Character.Get();
        if (fighter && fighter->playerAnimator) fighter->playerAnimator->CrossFade(state, fade);
    }

    std::string state;
    float fade = 0.08f;
    bool enemy = false;
};

// A push along the road, in an arc: the slapstick of a blow.
struct ShoveBehaviour : ClipBehaviour {
    void Read(const DataNode& node) {
        node.Require("distance", distance);
        node.Read("height", height);
        node.Read("enemy", enemy);
    }
    void OnPlay(const ClipFrame& frame) override {
        if (GameObject* target = Subject(frame, enemy)) start = target->Position();
    }
    void ProcessFrame(const ClipFrame& frame) override {
        GameObject* target = Subject(frame, enemy);
        if (!target) return;
        const float t = frame.Progress();
        // The enemy is pushed towards positive z and the hero towards negative z, so a blow drives
        // them apart.
        const float sign = enemy ? 1.0f : -1.0f;
        // The height term is a parabola that is zero at both ends and reaches `height` in the
        // middle: with height 2 it gives 1.5 at a quarter and 2 at half. The push eases out, so
        // half the time covers three quarters of the distance. With no OnEnd, the fighter stays
        // where the last frame put it.
        target->SetPosition(
            {start.x, start.y + 4 * height * t * (1 - t), start.z + sign * distance * Eased(Ease::OutQuad, t)});
    }

    float distance = 1;
    float height = 0;
    bool enemy = true;
    Vec3 start{0};
};

// Turns a fighter about the vertical axis, on top of the rotation it had on entry. With 2 turns,
// half the clip's time gives 540 of the 720 degrees.
struct SpinBehaviour : ClipBehaviour {
    void Read(const DataNode& node) {
        node.Require("turns", turns);
        node.Read("enemy", enemy);
    }
    void OnPlay(const ClipFrame& frame) override {
        if (GameObject* target = Subject(frame, enemy)) start = target->Rotation();
    }
    void ProcessFrame(const ClipFrame& frame) override {
        if (GameObject* target = Subject(frame, enemy))
            target->SetRotation(FromEuler({0, 360 * turns * Eased(Ease::OutQuad, frame.Progress()), 0}) * start);
    }
    // Restores the starting rotation, so a count that is not whole, such as 1.5, ends with a jump
    // back from the half turn.
    void OnEnd(const ClipFrame& frame) override {
        if (GameObject* target = Subject(frame, enemy)) target->SetRotation(start);
    }

    float turns = 1;
    bool enemy = true;
    Quat start = kNoRotation;
};

// Settings are read and checked as the clip is built, so an invalid gap shows when the timeline is
// read and not in the middle of a move.
template <class Behaviour>
std::unique_ptr<TimelineClip> ReadAs(const DataNode& node) {
    auto clip = std::make_unique<ClipOf<Behaviour>>();
    clip->prototype.Read(node);
    return clip;
}

class QuickTimeEventContextTrack : public TrackOf<QuickTimeEventContext> {
    std::unique_ptr<TimelineClip> ReadClip(const DataNode& node) const override {
        const auto kind = node["kind"].As<std::string>();
        if (kind == "move") return ReadAs<MoveBehaviour>(node);
        if (kind == "return") return ReadAs<ReturnBehaviour>(node);
        if (kind == "pose") return ReadAs<PoseBehaviour>(node);
        if (kind == "shove") return ReadAs<ShoveBehaviour>(node);
        if (kind == "spin") return ReadAs<SpinBehaviour>(node);
        // Relies on Fail not returning, as there is no clip to give back. A new kind needs a
        // branch above and a place in this message.
        node.Fail("a finishing move's clip is move, return, pose, shove or spin");
    }
};

}  // namespace

// Extends the standard kinds, so a finishing move's timeline can mix this track with the ordinary
// ones.
TrackKinds FatalityTrackKinds() {
    TrackKinds kinds = StandardTrackKinds();
    kinds["fatality"] = MakeTrack<QuickTimeEventContextTrack>;
    return kinds;
}
