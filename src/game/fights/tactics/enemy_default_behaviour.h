// The brawler: attacks at random intervals, and the more hits it takes the likelier it is to answer
// one with a rage attack that cannot be interrupted.
#pragma once

#include "game/core/messages/fight_messages.h"
#include "game/fights/tactics/enemy_behaviour.h"

class DataNode;

struct EnemyDefaultBehaviourConfig {
    float counterAttackInterval = 0.5f;
    float attackMinInterval = 0.5f;
    float attackMaxInterval = 2;
    float attackChanceBase = 0.1f;    // of a counter after a hit
    float attackChanceFactor = 0.1f;  // added for each hit that went unanswered
};

void ReadValue(const DataNode& node, EnemyDefaultBehaviourConfig& config);

class EnemyDefaultBehaviour : public EnemyBehaviour {
public:
    EnemyDefaultBehaviourConfig config;

    void SetupConfig(const EnemyDefaultBehaviourConfig& newConfig) { config = newConfig; }

    std::unique_ptr<EnemyBehaviour> Clone() const override;
    void Update() override;
    void OnEnableAI() override;

private:
    void OnInit() override;
    void OnDestroyBehaviour() override;
    void OnDamageResult(const GameMessages::DamageResult& result);
    void PlanAttack(float extraDelay);

    int skippedDamageCount = 0;
    double nextAttackTime = 0;
};
