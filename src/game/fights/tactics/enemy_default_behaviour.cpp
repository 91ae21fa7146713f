/*
 * Attacks when a randomly drawn time comes and draws a new one after each attack. Damage results
 * feed in from the side: a hit on this enemy may mark a rage attack, with a chance that grows
 * while hits go unanswered. The subscription lasts from OnInit to OnDestroyBehaviour, so hits
 * count even while Update is not being called.
 */
#include "game/fights/tactics/enemy_default_behaviour.h"

#include "engine/base/data.h"
#include "engine/base/random.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"

void ReadValue(const DataNode& node, EnemyDefaultBehaviourConfig& config) {
    node.Read("counterAttackInterval", config.counterAttackInterval);
    node.Read("attackMinInterval", config.attackMinInterval);
    node.Read("attackMaxInterval", config.attackMaxInterval);
    node.Read("attackChanceBase", config.attackChanceBase);
    node.Read("attackChanceFactor", config.attackChanceFactor);
    node.Check(config.attackMinInterval >= 0 && config.attackMaxInterval >= config.attackMinInterval,
               "attackMaxInterval must not be below attackMinInterval, nor either below 0");
}

std::unique_ptr<EnemyBehaviour> EnemyDefaultBehaviour::Clone() const {
    return std::make_unique<EnemyDefaultBehaviour>(*this);
}

void EnemyDefaultBehaviour::OnInit() {
    GameLevel::Subscribe(this, &EnemyDefaultBehaviour::OnDamageResult);
    PlanAttack(1);
}

void EnemyDefaultBehaviour::OnDestroyBehaviour() {
    GameLevel::Unsubscribe(this, &EnemyDefaultBehaviour::OnDamageResult);
}

void EnemyDefaultBehaviour::OnEnableAI() { PlanAttack(1); }

void EnemyDefaultBehaviour::PlanAttack(float extraDelay) {
    nextAttackTime = Time::Now() + Random::Range(config.attackMinInterval, config.attackMaxInterval) + extraDelay;
}

void EnemyDefaultBehaviour::Update() {
    // A rage attack that the controller reports as next does not wait for nextAttackTime.
    if (Time::Now() < nextAttackTime && !playerController->NextAttackIsRage()) return;
    Attack();
    PlanAttack(0);
}

void EnemyDefaultBehaviour::OnDamageResult(const GameMessages::DamageResult& result) {
    // Hits on others, and critical ones, neither trigger a counter nor raise its chance.
    if (result.Receiver.Get() != playerController.Get() || result.IsCritical) return;
    if (HasFlag(result.Flags, DamageFlags::Background)) return;
    // With the defaults the first hit has a chance of 0.1, and after three unanswered hits it is
    // 0.1 + 0.1 * 3 = 0.4.
    const float chance = std::clamp(
        config.attackChanceBase + config.attackChanceFactor * static_cast<float>(skippedDamageCount), 0.0f, 1.0f);
    if (chance > Random::Value()) {
        skippedDamageCount = 0;
        nextAttackTime = Time::Now() + config.counterAttackInterval;
        playerController->SetNextRageAttack();
    } else {
        ++skippedDamageCount;
    }
}
