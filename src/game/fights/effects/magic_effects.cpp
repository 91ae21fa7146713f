/*
 * Both effects schedule their steps through After and keep a flag for what they have done to the
 * target, so that the ending undoes only that. The flying effect records the target's height when
 * the lift starts and then sets the height anew each update. The universal one unfolds its data in
 * RunSpell.
 */
#include "game/fights/effects/magic_effects.h"

#include <cmath>

#include "game/fights/character/player_controller.h"

void MagicFlyingDamageEffect::OnApply() {
    if (vfx) vfx->SetActive(false);
    After(vfxDelay, [this] {
        if (vfx) vfx->SetActive(true);
        target->SetFlying(true);
        startHeight = target->object->Position().y;
        isActivated = true;
    });
    After(castDelay, [this] { OwnerCasts(castID); });
}

void MagicFlyingDamageEffect::OnUpdate() {
    if (!isActivated) return;
    elapsedTime += Time::Delta();
    const float loop = heightLoop > 0 ? elapsedTime / heightLoop : 0;
    // Only the fraction of the loop count is used, so the curve repeats: with a heightLoop of 2, 5
    // seconds make 2.5 loops and sample the curve at 0.5.
    SetTargetHeight(startHeight + heightCurve.Evaluate(loop - std::floor(loop)));
}

void MagicFlyingDamageEffect::OnEffectEnd() {
    // Only a lift that happened is undone: before it, startHeight means nothing.
    if (!isActivated || !target) return;
    isActivated = false;
    target->SetFlying(false);
    SetTargetHeight(startHeight);
}

void MagicFlyingDamageEffect::SetTargetHeight(float height) {
    Vec3 position = target->object->Position();
    position.y = height;
    target->object->SetPosition(position);
}

void UniversalDamageEffect::OnApply() {
    if (vfx) vfx->SetActive(false);
    NowOrAfter(totalDelay, [this] { RunSpell(); });
}

void UniversalDamageEffect::NowOrAfter(float seconds, std::function<void()> step) {
    // A zero delay runs the step within this call rather than through the scheduler.
    if (seconds == 0) step();
    else After(seconds, std::move(step));
}

void UniversalDamageEffect::RunSpell() {
    if (vfx) NowOrAfter(vfxDelay, [this] { vfx->SetActive(true); });
    if (castID != -1) OwnerCasts(castID);
    if (clearParent) object->SetParent(nullptr);
    if (spawnFromOwner && owner) object->SetPosition(owner->object->Position());
    if (targetStun) NowOrAfter(stunDelay, [this] { Stun(); });
    // The hit is captured by value, so the delayed step does not depend on the damages list.
    for (const EffectDamage& hit : damages)
        After(hit.delay, [this, hit] { Strike(hit.amount, DamageType::Default, hit.isCritical, DamageFlags::None); });
}

void UniversalDamageEffect::Stun() {
    target->SetStun(true);
    isStunning = true;
    After(stunDuration, [this] { EndStun(); });
}

void UniversalDamageEffect::EndStun() {
    // Reached from the stun's own timer, the effect's end and its destruction; the flag lets only
    // the first of them lift the stun.
    if (!isStunning || !target) return;
    isStunning = false;
    target->SetStun(false);
}
