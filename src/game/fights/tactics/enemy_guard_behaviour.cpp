/*
 * Cycles by the clock through guarding, opening the shield, striking and a pause after the blow.
 * BeginGuardPeriod sets the times of the opening and the blow, and Update picks the phase by
 * comparing them with the present time. isAttacked marks that the blow of this cycle has been
 * struck, and hasShield decides whether Update's block requests go out.
 */
#include "game/fights/tactics/enemy_guard_behaviour.h"

#include "engine/base/data.h"
#include "engine/base/random.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"

void ReadValue(const DataNode& node, EnemyGuardBehaviourConfig& config) {
    node.Read("blockDurationMin", config.blockDurationMin);
    node.Read("blockDurationMax", config.blockDurationMax);
    node.Read("attackMinTime", config.attackMinTime);
    node.Read("openBlockTimeOffset", config.openBlockTimeOffset);
    node.Check(config.blockDurationMin >= 0 && config.blockDurationMax >= config.blockDurationMin,
               "blockDurationMax must not be below blockDurationMin, nor either below 0");
}

std::unique_ptr<EnemyBehaviour> EnemyGuardBehaviour::Clone() const {
    return std::make_unique<EnemyGuardBehaviour>(*this);
}

void EnemyGuardBehaviour::OnInit() {
    hasShield = true;
    BeginGuardPeriod(1);
    playerController->OnEnemySetWeaponTypeEvent.Add(this, &EnemyGuardBehaviour::OnWeaponSetup);
    GameLevel::Subscribe(this, &EnemyGuardBehaviour::OnMovement);
    // Teardown also runs on death, so it can run a second time when the tactic is destroyed; its
    // removals must bear being repeated.
    playerController->OnDeath.Add(this, &EnemyGuardBehaviour::OnDestroyBehaviour);
}

void EnemyGuardBehaviour::OnDestroyBehaviour() {
    if (playerController) {
        playerController->OnEnemySetWeaponTypeEvent.Remove(this, &EnemyGuardBehaviour::OnWeaponSetup);
        playerController->OnDeath.Remove(this, &EnemyGuardBehaviour::OnDestroyBehaviour);
    }
    GameLevel::Unsubscribe(this, &EnemyGuardBehaviour::OnMovement);
    Block(false);
}

void EnemyGuardBehaviour::OnEnableAI() {
    isAttacked = false;
    BeginGuardPeriod(0);
    attackToBlockTime = Time::Now() + config.attackMinTime;
}

void EnemyGuardBehaviour::BeginGuardPeriod(float extraDelay) {
    nextAttackTime = Time::Now() + Random::Range(config.blockDurationMin, config.blockDurationMax) + extraDelay;
    // With the default offset of 0.3, a blow drawn for 2.5 seconds from now opens the shield at
    // 2.2.
    openBlockTime = nextAttackTime - config.openBlockTimeOffset;
}

void EnemyGuardBehaviour::BlockWithShield(bool blocking) {
    if (hasShield) Block(blocking);
}

void EnemyGuardBehaviour::Update() {
    const double now = Time::Now();
    if (now < nextAttackTime) {
        BlockWithShield(now < openBlockTime);
    } else if (!isAttacked) {
        BlockWithShield(false);
        Attack();
        isAttacked = true;
        // A blow at 10.0 with the default 0.5 brings the shield back on the first frame from 10.5,
        // and only then is the next period drawn.
        attackToBlockTime = now + config.attackMinTime;
    } else if (now >= attackToBlockTime) {
        BlockWithShield(true);
        isAttacked = false;
        BeginGuardPeriod(0);
    }
}

void EnemyGuardBehaviour::OnMovement(SetEnemyMovement movement) {
    if (!movement.isEnemyRun) Block(true);
}

void EnemyGuardBehaviour::OnWeaponSetup(const EnemySetWeaponType& setup) {
    // Only a setup that concerns the shield and brings none clears the flag.
    if (setup.shieldSetup && !setup.hasShield) hasShield = false;
    Block(false);
}
