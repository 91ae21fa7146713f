/*
 * Watches damage results and, on the first one whose receiver and type both match, latches isRun,
 * plays the opening effects and schedules Death. Death hides the listed objects, then asks the
 * damage pipeline for a hit worth the remaining health, and kills the character directly if it
 * still lives.
 */
#include "game/fights/effects/damage_effect_death_trigger.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/fights/character/player_controller.h"

void DamageEffectDeathTrigger::Start() { GameLevel::Subscribe(this, &DamageEffectDeathTrigger::OnDamageResult); }

void DamageEffectDeathTrigger::OnDamageResult(const GameMessages::DamageResult& result) {
    // isRun is never cleared, so more hits of the same type during the delay neither restart the
    // animation nor schedule a second Death.
    if (isRun || result.Receiver.Get() != playerController.Get() || result.Type != damageType) return;
    isRun = true;
    if (animator) animator->SetTrigger(trigger);
    if (deactivatingCollider) deactivatingCollider->SetEnabled(false);
    if (deathStartSFX) deathStartSFX->Play(1);
    Tweens::DelayedCall(this, deathDelay, [this] { Death(); });
}

void DamageEffectDeathTrigger::Death() {
    for (GameObject* part : deactivatingObjects)
        if (part) part->SetActive(false);
    if (deathParticles) deathParticles->Play();
    if (deathSFX) deathSFX->Play(1);
    // Without the character the vanishing effects above have still played; only the kill is
    // skipped.
    if (!playerController) return;
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = PlayerController::player,
                                                   .Receiver = PlayerController::enemy,
                                                   .Amount = playerController->Health,
                                                   .ForceFactor = 1});
    // A block, an evade or armour would leave it standing unseen, where no blade can reach it.
    if (playerController && playerController->IsAlive()) {
        playerController->Kill();
        playerController->PublishHealth();
    }
}
