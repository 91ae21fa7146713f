/*
 * Each effect starts its work in OnApply, either at once or through After, and those with repeated
 * damage carry on in OnUpdate. Fire publishes its own damage requests, while the earth, nature and
 * thunder effects go through Strike. The slowing effects register a Timescale modifier under their
 * own pointer, and the same pointer takes it off again at the end.
 */
#include "game/fights/effects/elemental_effects.h"

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "game/core/game_level.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"

// Receives startDamage once and then a share per frame; with the defaults and a duration of 5,
// that adds up to about 30 + 5 * 5 = 55.
void FireDamageEffect::Burn(float amount) {
    // Fire takes its two sides from the fight, not from whoever lit it.
    PlayerController* victim = target->isEnemy ? PlayerController::enemy.Get() : PlayerController::player.Get();
    PlayerController* burner = target->isEnemy ? PlayerController::player.Get() : PlayerController::enemy.Get();
    if (!victim || !burner) return;
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = burner,
                                                   .Receiver = victim,
                                                   .Amount = amount,
                                                   .Type = damageType,
                                                   .ForceFactor = 1,
                                                   .Point = target->object->Position(),
                                                   .Flags = damageFlag});
}

void FrostDamageEffect::OnApply() {
    // The modifier is the speed lost, not the speed left: a timeMultiplier of 0.35 gives -(1 -
    // 0.35) = -0.65.
    target->Timescale.AddModifier(this, -(1 - timeMultiplier));
    if (frostEffectSFX) frostEffectSFX->Play(1);
}

void FrostDamageEffect::OnEffectEnd() {
    if (target) target->Timescale.RemoveModifier(this);
}

void EarthDamageEffect::OnApply() {
    // Detached from the target, the object stays where it is while the target moves on.
    object->SetParent(nullptr);
    After(damageDelay, [this] { Strike(damage, DamageType::Default, true, DamageFlags::None); });
}

void NatureDamageEffect::OnApply() {
    startRotation = object->Rotation();
    if (vfx) vfx->SetActive(false);
    After(vfxDelay, [this] {
        if (vfx) vfx->SetActive(true);
        nextDamageTime = Time::Now() + damageInterval;
        target->Timescale.AddModifier(this, -targetSlowdown);
        isActivated = true;
    });
    After(castDelay, [this] { OwnerCasts(castID); });
}

void NatureDamageEffect::OnUpdate() {
    // As a child of the target the object would turn with it; restoring the rotation each update
    // keeps it steady.
    object->SetRotation(startRotation);
    if (!isActivated || Time::Now() < nextDamageTime) return;
    nextDamageTime = Time::Now() + damageInterval;
    // One tick carries the damage of one interval: 5 per second * 0.2 s = 1.
    Strike(damagePerSecond * damageInterval, DamageType::Default, false, DamageFlags::Background);
}

void NatureDamageEffect::OnEffectEnd() {
    if (target) target->Timescale.RemoveModifier(this);
}

void ThunderDamageEffect::OnApply() {
    OwnerCasts(castID);
    startRotation = object->Rotation();
    // The first strike waits for both delays: with the defaults, 1 s plus 1 to 2 s, so 2 to 3 s
    // after applying.
    nextStrikeTime = Time::Now() + firstDamageDelay + Random::Range(invervalMin, invervalMax);
}

void ThunderDamageEffect::OnUpdate() {
    object->SetRotation(startRotation);
    if (Time::Now() < nextStrikeTime) return;
    if (lightningStrike) lightningStrike->Play();
    if (strikeSFX) strikeSFX->Play(1);
    Strike(damage, DamageType::Electric, false, DamageFlags::None);
    nextStrikeTime = Time::Now() + Random::Range(invervalMin, invervalMax);
}
