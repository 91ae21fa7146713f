/*
 * Turns the nodes of the finishing-move tracks into clips and runs them. GameTrackKinds maps each
 * kind's name to a track, whose ReadClip fills the prototype behaviour of a new clip. During play
 * the movement clips take the fighters from the bound context on each frame, while a sound clip
 * acts once, in OnPlay.
 */
#include "game/ui/sequences/fatality_tracks.h"

#include "engine/base/data.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/application.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/levels/fatality/quick_time_event_context.h"

namespace {

// Below this the move is a step in place, and the hero keeps facing the way it did.
constexpr float kLeastTurn = 1e-4f;

}  // namespace

// The target is worked out anew on each frame, so a moving enemy is followed, while the start
// stays fixed: from x 0 to an enemy at 4 with offset -1, half the progress gives 1.5.
void MoveToTargetBehaviour::ProcessFrame(const ClipFrame& frame) {
    const auto* context = frame.Bound<QuickTimeEventContext>();
    if (!context) return;
    PlayerController* hero = context->Character;
    const PlayerController* enemy = context->Enemy;
    if (!hero || !enemy) return;
    GameObject& body = *hero->object;
    // Taken on the first frame that has both fighters; OnPlay clears the flag, so a replayed clip
    // starts from where the hero stands then.
    if (!firstFramePassed) {
        initialPosition = body.Position();
        firstFramePassed = true;
    }
    const Vec3 target = enemy->object->Position() + offset;
    body.SetPosition(initialPosition + (target - initialPosition) * frame.Progress());
    if (!alignRotation) return;
    Vec3 facing = enemy->object->Position() - body.Position();
    // Flattened, so that an enemy standing higher or lower does not tilt the hero.
    facing.y = 0;
    // With no offset the hero ends on the enemy: there is nothing left to face, so it keeps its turn.
    if (glm::length(facing) < kLeastTurn) return;
    body.SetRotation(LookRotation(glm::normalize(facing)));
}

// Pays no heed to progress: the position is set on each frame, and the rotation stays.
void ResetTransformBehaviour::ProcessFrame(const ClipFrame& frame) {
    const auto* context = frame.Bound<QuickTimeEventContext>();
    if (!context) return;
    if (PlayerController* hero = context->Character) hero->object->SetPosition(context->InitialPositon);
}

std::unique_ptr<TimelineClip> QuickTimeEventTrack::ReadClip(const DataNode& node) const {
    const std::string kind = node.Get<std::string>("clip", "");
    if (kind == "resetTransform") return std::make_unique<ClipOf<ResetTransformBehaviour>>();
    node.Check(kind == "moveToTarget", "clip is moveToTarget or resetTransform");
    auto clip = std::make_unique<ClipOf<MoveToTargetBehaviour>>();
    node.Read("offset", clip->prototype.offset);
    node.Read("alignRotation", clip->prototype.alignRotation);
    return clip;
}

void MultiAudioClipBehaviour::OnPlay(const ClipFrame&) {
    if (Application::IsEditor()) return;  // a preview is silent
    if (clip) clip->Play(1);
    // Not an alternative to the clip above: with both set, both sound.
    if (clipProxy) {
        const PlayerController* hero = PlayerController::player;
        clipProxy->Play(hero ? hero->object : nullptr, 1);
    }
}

std::unique_ptr<TimelineClip> MultiAudioClipTrack::ReadClip(const DataNode& node) const {
    auto clip = std::make_unique<ClipOf<MultiAudioClipBehaviour>>();
    node.Read("sound", clip->prototype.clip);
    node.Read("slot", clip->prototype.clipProxy);
    node.Check(clip->prototype.clip || clip->prototype.clipProxy, "a sound clip needs a sound or a slot");
    return clip;
}

void VirtualCameraPrefabMixer::OnGraphStop() {
    for (auto& [behaviour, camera] : instances)
        if (VirtualCamera* instance = camera) instance->object->SetActive(false);
    instances.clear();
}

TrackKinds GameTrackKinds() {
    // Starting from the standard kinds means that an equal name below would replace one.
    TrackKinds kinds = StandardTrackKinds();
    kinds["quickTimeEvent"] = MakeTrack<QuickTimeEventTrack>;
    kinds["sound"] = MakeTrack<MultiAudioClipTrack>;
    kinds["cameraPrefab"] = MakeTrack<VirtualCameraPrefabTrack>;
    return kinds;
}
