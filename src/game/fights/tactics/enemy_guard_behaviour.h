// The guard: hides behind its shield, lowers it just before a single blow, and raises it again.
#pragma once

#include "game/core/messages/fight_messages.h"
#include "game/fights/tactics/enemy_behaviour.h"

class DataNode;

struct EnemyGuardBehaviourConfig {
    float blockDurationMin = 2;
    float blockDurationMax = 3;
    float attackMinTime = 0.5f;        // from the attack until the block goes up again
    float openBlockTimeOffset = 0.3f;  // the block drops this long before the attack
};

void ReadValue(const DataNode& node, EnemyGuardBehaviourConfig& config);

class EnemyGuardBehaviour : public EnemyBehaviour {
public:
    EnemyGuardBehaviourConfig config;

    void SetupConfig(const EnemyGuardBehaviourConfig& newConfig) { config = newConfig; }

    std::unique_ptr<EnemyBehaviour> Clone() const override;
    void Update() override;
    void OnEnableAI() override;

private:
    void OnInit() override;
    void OnDestroyBehaviour() override;
    void OnMovement(SetEnemyMovement movement);
    void OnWeaponSetup(const EnemySetWeaponType& setup);
    void BeginGuardPeriod(float extraDelay);
    void BlockWithShield(bool blocking);

    double nextAttackTime = 0;
    double openBlockTime = 0;
    double attackToBlockTime = 0;
    bool isAttacked = false;
    bool hasShield = true;
};
