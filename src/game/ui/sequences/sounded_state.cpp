/*
 * Plays a sound once per loop of an animator state, and spawns a ground effect below a weapon's
 * strike. OnStateUpdate compares the state's running time with the loops counted so far, and
 * OnStateExit resets that count for the next entry.
 */
#include "game/ui/sequences/sounded_state.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/core/sound/multi_audio_clip_proxy.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/fatality/quick_time_event_context.h"

void SoundedState::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) {
    const float time = info.normalizedTime;
    if (isPlayed) {
        // The whole part of the time counts loops. With a play point of 0.3 the sound starts at
        // 0.3, the flag clears at 1.0, and it starts again at 1.3.
        if (time >= loops + 1) {
            ++loops;
            isPlayed = false;
        }
        return;
    }
    if (time - loops < playNormalizedTime) return;
    // Without the stop both sounds may play; with it only one does, clip first, since there is a
    // single source to stop.
    if (!stopPlayOnExit) {
        if (clip) clip->Play(animator.object, 1);
        if (simpleClip) simpleClip->Play(1);
    } else if (clip) {
        source = clip->PlayPooled(animator.object, 1);
    } else if (simpleClip) {
        source = simpleClip->PlayPooled(1);
    }
    isPlayed = true;
}

void SoundedState::OnStateExit(Animator&, const AnimatorStateInfo&) {
    loops = 0;
    if (stopPlayOnExit && source) source.Stop();
    source = {};
}

namespace {
constexpr float kGroundRayLength = 1;
constexpr float kEffectLife = 5;
}  // namespace

void GroundParticleSpawner::Spawn(const Template<>& effect) {
    try {
        const QuickTimeEventContext* context = qte;
        ItemWeapon* weapon = context ? context->PlayerWeapon() : nullptr;
        if (!weapon) return;
        const auto strike = weapon->CheckCollisionNoDamage(false);
        if (!strike) return;
        const auto ground =
            Physics::Raycast({.origin = strike->point, .direction = {0, -1, 0}}, kGroundRayLength, layerMask);
        if (!ground) return;
        // The effect keeps the turn that its template gives it.
        GameObject& spawned = effect.Instantiate();
        // Raised along the surface's normal, so on a slope the effect also shifts sideways.
        spawned.SetPosition(ground->point + ground->normal * offset);
        Destroy(&spawned, kEffectLife);
    } catch (const std::exception& error) {
        Log::Error("The ground effect was not spawned: {}", error.what());
    }
}
