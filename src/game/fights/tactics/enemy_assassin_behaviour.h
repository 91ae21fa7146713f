// The assassin: waits, then looses a series of rage attacks as fast as the combo allows.
#pragma once

#include "game/fights/tactics/enemy_behaviour.h"

class DataNode;

struct EnemyAssassinBehaviourConfig {
    int seriesMin = 3;
    int seriesMax = 5;  // not included
    float seriesIntervalMin = 2;
    float seriesIntervalMax = 3;
};

void ReadValue(const DataNode& node, EnemyAssassinBehaviourConfig& config);

class EnemyAssassinBehaviour : public EnemyBehaviour {
public:
    EnemyAssassinBehaviourConfig config;

    void SetupConfig(const EnemyAssassinBehaviourConfig& newConfig) { config = newConfig; }

    std::unique_ptr<EnemyBehaviour> Clone() const override;
    void Update() override;
    void OnEnableAI() override;
    void OnDisableAI() override { seriesAttackRun = false; }

private:
    void OnInit() override { OnEnableAI(); }
    void PlanSeries(float extraDelay);

    int seriesAttackCount = 0;  // drawn once for each start of the AI
    int attackCount = 0;
    double nextSeriesTime = 0;
    bool seriesAttackRun = false;
};
