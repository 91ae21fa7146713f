// Movement, attack requests, damage windows and block.
#include <limits>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_tweener.h"
#include "game/fights/deaths/player_death_behaviour.h"

// Turns a request into a spell or an animator trigger. No damage window opens here: that waits
// until the animator enters the attack state and calls OnAttackStateEnter or OnCritStateEnter.
void PlayerController::OnAttack() {
    if (isFlying || isStunned || playerAnimator->GetBool(names.runBoolean)) return;
    if (Time::Now() < nextAttackTime || !CanNextAttack()) return;
    // Spent only by an accepted request, a spell included. With an interval of 0.5, a request
    // accepted at 10.0 blocks others until 10.5, while one refused by the tests above costs
    // nothing.
    nextAttackTime = Time::Now() + attackMinInterval;

    // A chance of about 0 skips the draw altogether. A successful cast returns, so a request gives
    // a spell or a blow, not both.
    if (!Spells.empty() && std::abs(SpellCastChance) > 1e-6f && Random::Value() < SpellCastChance) {
        GameLevel::Publish(GameMessages::CastSpellRequest{.Caster = this, .Receiver = Opponent(), .Spells = Spells});
        return;
    }
    const bool critical = Random::Value() < CritChance.Value();
    // A gun, or weapon type 0, plays the ordinary attack even when the draw was critical.
    if (critical && !isGun && playerAnimator->GetInteger(names.weaponTypeInt) != 0) {
        // The added 1 lets the highest variant be drawn: a critAttackMaxID of 3 gives 0 to 3. The
        // variant is set before the trigger, so the transition finds it in place.
        playerAnimator->SetInteger(names.critAttackIDInteger, Random::Range(0, critAttackMaxID + 1));
        playerAnimator->SetTrigger(names.critAttackTrigger);
    } else {
        playerAnimator->SetTrigger(names.attackTrigger);
    }
}

void PlayerController::OnBlock(bool isBlock) {
    inBlock = isBlock;
    playerAnimator->SetBool(names.blockBoolean, isBlock);
}

void PlayerController::OnRun(bool isRun) {
    if (!IsAlive()) return;
    // A lunge or knock-back still under way would pull against the running in Move.
    if (isRun) playerTweener->Kill();
    playerAnimator->SetBool(names.runBoolean, isRun);
}

void PlayerController::EnemyInputAttack() {
    if (IsAlive()) OnAttack();
}

void PlayerController::EnemyInputBlock(bool isBlock) {
    if (IsAlive()) OnBlock(isBlock);
}

void PlayerController::Cast(int id) {
    playerAnimator->SetInteger(names.castIDInteger, id);
    playerAnimator->SetTrigger(names.castTrigger);
}

void PlayerController::SetFlying(bool flying) {
    isFlying = flying;
    playerAnimator->SetBool(names.flyingBoolean, flying);
}

void PlayerController::SetStun(bool stunned) {
    isStunned = stunned;
    playerAnimator->SetBool(names.stunnedBoolean, stunned);
}

void PlayerController::OnEvade() { playerAnimator->SetTrigger(names.dodgeTrigger); }

// Lifts what is left of the attack interval, so the next request need not wait. The flag lasts
// until an ordinary attack state opens or a gun fires.
void PlayerController::SetNextRageAttack() {
    nextAttackIsRage = true;
    nextAttackTime = Time::Now();
}

bool PlayerController::CanNextAttack() const { return playerAnimator->GetBool(names.canNextAttackBoolean); }

void PlayerController::PreventAttacks() {
    playerAnimator->ResetTrigger(names.attackTrigger);
    playerAnimator->ResetTrigger(names.critAttackTrigger);
}

void PlayerController::ResetAnimation() {
    // Cleared first, or a trigger still waiting could start an attack straight from the idle pose.
    PreventAttacks();
    playerAnimator->CrossFade(names.defaultAnimation, 0.2f);
}

// Straight-line distance, never negative, and it counts a dead opponent too; GapToLivingTarget is
// the signed one along z.
float PlayerController::GetDistanceToTarget() const {
    const PlayerController* target = Opponent();
    if (!target) return std::numeric_limits<float>::infinity();
    return glm::distance(object->Position(), target->object->Position());
}

float PlayerController::GapToLivingTarget() const {
    const PlayerController* target = Opponent();
    if (!target || !target->IsAlive()) return std::numeric_limits<float>::infinity();
    // Facing makes the sign the same for both sides. With the hero at z 2 and the enemy at 5, both
    // get 3; once the hero is at 5.5, both get -0.5.
    return (target->object->Position().z - object->Position().z) * Facing();
}

void PlayerController::Update() {
    CheckKillKey();
    if (playerDeathBehaviourInstance) playerDeathBehaviourInstance->Update();
    playerAnimator->SetFloat(names.weaponTypeBlendFloat, weaponTypeBlendFloatValue, smoothDuration, Time::Delta());
    Move();
}

// moveSpeed carries its own sign, while the step back takes its direction from Facing. A corpse
// still counts in the plain distance, so a fighter also steps away from one lying too near.
void PlayerController::Move() {
    if (playerAnimator->GetBool(names.runBoolean)) object->Translate({0, 0, moveSpeed * Time::Delta()});
    // Too close, or past each other: both step back, the hero towards smaller z and the enemy towards
    // larger, until the enemy stands ahead again.
    if (GetDistanceToTarget() < minDistanceToTarget || GapToLivingTarget() < minDistanceToTarget)
        object->Translate({0, 0, -Facing() * minDistMoveSpeed * Time::Delta()});
}

// Only the z part of the clip's movement is used. With 0.3 of room, a hero's step of 0.5 becomes
// 0.3 and an enemy's -0.5 becomes -0.3; without room it becomes 0. Steps backwards pass unchanged.
void PlayerController::OnRootMotion(Vec3 delta) {
    if (!applyRootMotion) return;
    float step = delta.z;
    // A clip carries its figure a set distance, but never closer to a living opponent than a lunge would:
    // a critical from close by would otherwise run through the enemy and swing at the air behind it.
    const PlayerController* opponent = Opponent();
    if (step * Facing() > 0 && opponent && opponent->IsAlive())
        step = Facing() * std::min(std::abs(step), std::max(0.0f, RoomAhead()));
    object->Translate({0, 0, step});
}

// Takes the smallest of the gaps and subtracts what a lunge leaves free. For a hero at 0 and an
// enemy at 3 whose tween ends at 2, the gap is 2, and a threshold of 0.7 leaves 1.3.
float PlayerController::RoomAhead() const {
    // Towards the opponent only: one that was pushed past leaves no room ahead.
    float gap = std::min(GetDistanceToTarget(), GapToLivingTarget());
    // Measured to where a living opponent's own lunge or knock-back takes it as well: two fighters that
    // each closed the gap to where the other stands now would end up inside each other.
    const PlayerController* opponent = Opponent();
    if (opponent && opponent->IsAlive() && opponent->playerTweener)
        gap = std::min(gap, (opponent->playerTweener->DestinationZ() - object->Position().z) * Facing());
    return gap - attackLongMoveThreshold;
}

void PlayerController::Lunge() {
    // Clamped at both ends: a fighter already too near stays where it is instead of lunging
    // backwards, and infinite room without an opponent becomes the longest lunge.
    const float lunge = std::clamp(RoomAhead(), 0.0f, attackMoveMaxDistance);
    playerTweener->MoveTo(object->Position().z + Facing() * lunge, moveTime);
}

void PlayerController::OnFightingStateChange(GameMessages::FightingStateChange change) {
    // Stored before the early return, because the state handlers and Shoot read it to decide
    // whether a window may open.
    runFight = change;
    if (change.IsFighting) return;
    PreventAttacks();
    // Must come before the closes below, which set both hashes to 0 and would hide that an attack
    // was playing.
    if (currentAttackState != 0 || currentCritAttackState != 0) playerAnimator->CrossFade(names.defaultAnimation, 0.2f);
    // A corpse keeps quiet: its windows were closed as it died, and the next fight's weapon would
    // take another close for a shot.
    if (windowsSealed) return;
    CloseAttackWindow();
    CloseCritWindow();
}

template <class Setup>
void PlayerController::ApplyWeaponSetup(const Setup& setup) {
    // A shield message carries no weapon change, so the weapon type and isGun are left alone.
    if (setup.shieldSetup) {
        playerAnimator->SetFloat(names.shieldBlendFloat, setup.hasShield ? 1.0f : 0.0f);
        return;
    }
    isGun = setup.isGun;
    playerAnimator->SetInteger(names.weaponTypeInt, setup.weaponType);
    // Only the target of the blend: Update moves the animator's value there over smoothDuration.
    weaponTypeBlendFloatValue = static_cast<float>(setup.weaponType);
}

void PlayerController::OnPlayerSetWeaponType(const PlayerSetWeaponType& setup) { ApplyWeaponSetup(setup); }

void PlayerController::OnEnemySetWeaponType(const EnemySetWeaponType& setup) {
    if (setup.owner.Get() != this) return;
    ApplyWeaponSetup(setup);
    // Raised after the setup is applied, so listeners find the animator's values already changed;
    // shield setups raise it too.
    OnEnemySetWeaponTypeEvent(setup);
}

void PlayerController::OnAttackStateEnter(const AnimatorStateInfo& state) {
    if (!runFight.IsFighting || windowsSealed) return;
    // A chained attack can enter before the previous state has left. Closing first pairs each
    // start with a stop, and it must precede the rage step below, since closing also switches rage
    // off.
    if (currentAttackState != 0) CloseAttackWindow();
    if (nextAttackIsRage) {
        SetRage(true);
        nextAttackIsRage = false;
    }
    // Recorded for a gun as well, so that the state's exit and the end of the fight recognise the
    // attack.
    currentAttackState = static_cast<uint32_t>(state.pathHash);
    // A gun neither lunges nor opens a window; its damage comes from Shoot.
    if (isGun) return;
    Lunge();
    PublishWindow(true, false);
}

// Unlike an ordinary attack, a critical does not lunge, moving by its clip's root motion instead,
// and it leaves a waiting rage attack for the next ordinary one.
void PlayerController::OnCritStateEnter(const AnimatorStateInfo& state) {
    if (!runFight.IsFighting || windowsSealed) return;
    if (currentCritAttackState != 0) CloseCritWindow();
    inCritAttackState = true;
    currentCritAttackState = static_cast<uint32_t>(state.pathHash);
    if (!isGun) PublishWindow(true, true);
}

void PlayerController::CloseAttackWindow() {
    // A gun's stop message stands for a shot, so closing its window must stay silent.
    if (!isGun) PublishWindow(false, false);
    SetRage(false);
    currentAttackState = 0;
}

void PlayerController::CloseCritWindow() {
    if (!isGun) PublishWindow(false, true);
    SetRage(false);
    inCritAttackState = false;
    currentCritAttackState = 0;
}

void PlayerController::PublishWindow(bool start, bool isCrit) {
    // Critical strength is added, not multiplied: a damageStrength of 1 with a CritStrength of 5
    // sends 6.
    const float strength = isCrit ? damageStrength + CritStrength.Value() : damageStrength;
    if (isEnemy) {
        GameLevel::Publish(
            EnemyDamaging{.start = start, .strength = strength, .isCrit = isCrit, .ignoreBlock = OutDamageIgnoreBlock});
    } else {
        GameLevel::Publish(PlayerDamaging{
            .start = start, .strength = strength, .isCrit = isCrit, .ignoreBlock = OutDamageIgnoreBlock});
    }
}

void PlayerController::SetRage(bool rage) {
    isRage = rage;
    playerAnimator->SetBool(names.rageBoolean, rage);
}

// Called by the clip's "Shoot" event. The shot is a stop message with no start before it, and it
// is never marked critical. Firing also uses up rage, both the running one and one still waiting.
void PlayerController::Shoot() {
    if (!runFight.IsFighting || !isGun || windowsSealed) return;
    SetRage(false);
    nextAttackIsRage = false;
    PublishWindow(false, false);
}
