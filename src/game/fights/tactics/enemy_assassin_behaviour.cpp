/*
 * Alternates between a random pause and a series of attacks. nextSeriesTime holds Update back
 * during the pause; it stays in the past throughout a series, so attackCount alone decides when
 * the next pause is planned.
 */
#include "game/fights/tactics/enemy_assassin_behaviour.h"

#include "engine/base/data.h"
#include "engine/base/random.h"
#include "game/fights/character/player_controller.h"

void ReadValue(const DataNode& node, EnemyAssassinBehaviourConfig& config) {
    node.Read("seriesMin", config.seriesMin);
    node.Read("seriesMax", config.seriesMax);
    node.Read("seriesIntervalMin", config.seriesIntervalMin);
    node.Read("seriesIntervalMax", config.seriesIntervalMax);
    node.Check(config.seriesIntervalMin >= 0 && config.seriesIntervalMax >= config.seriesIntervalMin,
               "seriesIntervalMax must not be below seriesIntervalMin, nor either below 0");
}

std::unique_ptr<EnemyBehaviour> EnemyAssassinBehaviour::Clone() const {
    return std::make_unique<EnemyAssassinBehaviour>(*this);
}

void EnemyAssassinBehaviour::OnEnableAI() {
    PlanSeries(1);
    // The upper bound is excluded, so the defaults 3 and 5 give a series of 3 or 4.
    seriesAttackCount = Random::Range(config.seriesMin, config.seriesMax);
}

void EnemyAssassinBehaviour::PlanSeries(float extraDelay) {
    nextSeriesTime = Time::Now() + Random::Range(config.seriesIntervalMin, config.seriesIntervalMax) + extraDelay;
}

void EnemyAssassinBehaviour::Update() {
    if (Time::Now() < nextSeriesTime) return;
    if (!seriesAttackRun) {
        seriesAttackRun = true;
        attackCount = 0;
    }
    // A refusal leaves the series open, and the next frame tries again.
    if (!playerController->CanNextAttack()) return;
    // Marked before Attack, so that the mark applies to this blow.
    playerController->SetNextRageAttack();
    Attack();
    // At or past the length, so that a length of 0 or less still ends the series.
    if (++attackCount >= seriesAttackCount) {
        seriesAttackRun = false;
        PlanSeries(0);
    }
}
