// What a hit does: immunity, block, armour, knock-back, reactions and death.
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "game/core/game_level.h"
#include "game/core/sound/sound_play_service.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_tweener.h"
#include "game/fights/deaths/player_death_behaviour.h"

namespace {

// Where the critical-hit burst appears, above the character's feet.
const Vec3 kCriticalEffectHeight{0, 0.9f, 0};
// How long the burst stays before the delayed Destroy removes it.
constexpr float kCriticalEffectLife = 1.5f;

}  // namespace

// DamageService sends a hit here once it was not evaded, and CheckKillKey comes here directly. The
// hero shrugs off the whole hit during a critical attack or a cast, background damage included. An
// enemy has no such immunity.
void PlayerController::OnDamage(float damage, DamageFlags flags, bool isCrit, Vec3 dir, bool ignoreBlock,
                                float forceMultiplier) {
    if (!isEnemy && (inCritAttackState || isCastingState)) return;
    // This comes before the block test, so a blocked critical hit bursts too.
    if (isCrit && criticalEffect) {
        Destroy(&criticalEffect.Instantiate(object->Position() + kCriticalEffectHeight), kCriticalEffectLife);
    }
    const bool blocked = inBlock && !ignoreBlock;
    const bool isBackground = HasFlag(flags, DamageFlags::Background);
    // A blocked hit costs neither health nor armour, yet React still runs for it below.
    if (!blocked) TakeDamage(damage, isBackground, dir);
    // The hero in a critical attack has already left above, so the last test is about enemies: a
    // plain hit does not interrupt their critical attack, a critical one does. The killed do not
    // react, since OnDie has their animation in hand.
    if (Health > 0 && !isBackground && (!inCritAttackState || isCrit)) React(isCrit, blocked, forceMultiplier);
}

void PlayerController::TakeDamage(float damage, bool isBackground, Vec3 dir) {
    const float before = Health;
    if (Armor > 0) {
        // Armour holds a whole hit or nothing of it.
        if (Armor < damage) {
            // The broken armour takes nothing off the hit: 10 armour against 30 damage leaves 0
            // armour and costs 30 health. With 30 armour against 10 damage, 20 armour is left and
            // health is untouched.
            Armor = 0;
        } else {
            Armor -= damage;
            damage = 0;
        }
    }
    Health = before - damage;
    if (!isBackground) {
        SoundPlayService::CommonGameSounds().PlayPain();
        // Being hurt delays the next attack, unless the fighter is raging.
        if (!isRage) nextAttackTime = Time::Now() + lockAttackDamageTime;
    }
    // Asking for health before the hit keeps OnDie from running again when the fallen are struck.
    if (before > 0 && Health <= 0) {
        Health = 0;
        deathDamageDirection = dir;
        OnDie();
    }
}

void PlayerController::React(bool isCrit, bool blocked, float forceMultiplier) {
    float distance = 0;
    if (isCrit) distance = blocked ? critBlockDamageMoveDistance : critDamageMoveDistance;
    else distance = blocked ? damageInBlockMoveDistance : damageMoveDistance;
    // Counted from where the character stands now, not from where a running move would have ended.
    // At z 5, with an amount of 1, a distance of 0.5 and a force of 2, the target is z 4.
    playerTweener->MoveTo(object->Position().z - DamageMoveAmount * distance * forceMultiplier, moveTime);
    if (isCrit) {
        // The number goes in before the trigger, so that the reaction is already chosen when the
        // trigger fires. A blocked hit leaves the old number.
        if (!blocked) playerAnimator->SetInteger(names.critDamageIDInteger, Random::Range(0, critDamageMaxID + 1));
        playerAnimator->SetTrigger(names.critDamageTrigger);
        nextAttackIsRage = false;
        SetRage(false);
    } else if (!isRage) {
        playerAnimator->SetTrigger(names.damageTrigger);
    }
}

void PlayerController::OnDie() {
    // A hit reaction still waiting in the animator would otherwise compete with the death.
    playerAnimator->ResetTrigger(names.damageTrigger);
    playerAnimator->ResetTrigger(names.critDamageTrigger);
    if (attachedCollider) attachedCollider->SetEnabled(false);
    CloseAttackWindow();
    CloseCritWindow();
    windowsSealed = true;
    if (const MultiAudioClip* death = SoundPlayService::CommonGameSounds().death) death->Play(1);
    RunDeath();
    playerAnimator->SetBool(names.runBoolean, false);
    if (isEnemy) {
        if (Application::IsDevelopmentBuild()) Log::Info("Enemy dead");
        GameLevel::Publish(EnemyDeath{.gameObject = object});
    } else {
        GameLevel::Publish(PlayerDeath{});
    }
    OnDeath();
}

// With 40 health and 10 armour the blow is 51: it breaks the armour and health ends at 0. Going
// through TakeDamage keeps the usual death steps.
void PlayerController::Kill() {
    // Past immunity and block: more than health and armour together.
    if (IsAlive()) TakeDamage(Health + Armor + 1, false, kForward);
}

// The fallen rise again only by a revival: whatever heals them, a medkit or a perk, finds no one to heal.
void PlayerController::Heal(float amount) {
    if (!IsAlive()) return;
    Health = std::clamp(Health + amount, 0.0f, MaxHealth());
    PublishHealth();
}

void PlayerController::CheckKillKey() {
    if (isEnemy && Input::KeyPressed('k')) OnDamage(Health + Armor, DamageFlags::None, false, kForward, true, 1);
}
