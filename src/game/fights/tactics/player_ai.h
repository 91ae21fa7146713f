// Runs an enemy's tactic during a fight and hands its decisions to the controller. Disabling it
// holds the enemy still.
#pragma once

#include "game/core/messages/fight_messages.h"
#include "game/fights/tactics/enemy_behaviour.h"

class PlayerAI : public Component {
public:
    Ref<PlayerController> playerController;
    float enableDelay = 0.5f;  // from the start of the fight to the start of the tactic
    // The asset. It is copied on the first frame, so it can be swapped until then.
    const EnemyBehaviour* enemyBehaviour = nullptr;

    void EnableAI();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFightingStateChange(GameMessages::FightingStateChange change);

    std::unique_ptr<EnemyBehaviour> tactic;
    bool isRun = false;
};
