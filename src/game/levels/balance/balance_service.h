// How hard the enemies are: the upgrade levels from which the generator picks their health and attack,
// and the extra difficulty that grows with the level index. Designer values, which the cloud's
// "balance" block may replace while the cloud configuration is on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class BalanceService : public Component {
public:
    struct PredefinedOffset {
        int Index = 0;               // a level index, from 0
        float difficultyOffset = 0;  // added on exactly that level; may be negative
    };

    // Also the layout of the cloud block "balance".
    struct BalanceData {
        int UpgradeEnemyLevelIndex = 6;
        int EnemyHealthLevelOffset = 2;
        int EnemyAttackLevelOffset = 2;
        std::vector<PredefinedOffset> Offsets;
        int IncreaseDifficultyFromLevel = 18;
        int IncreaseDifficultyEveryX = 5;
        float DifficultyIncreaseFactor = 0.05f;
        float MaxIncreaseFactor = 0.25f;
    };

    // Designer values.
    int upgradeEnemyLevelIndex = 6;
    int enemyHealthLevelOffset = 2;
    int enemyAttackLevelOffset = 2;
    int bossHealthLevelOffset = 2;
    int bossAttackLevelOffset = 2;
    std::vector<PredefinedOffset> offsets;
    int increaseDifficultyFromLevel = 18;
    int increaseDifficultyEveryX = 5;  // at least 1
    float difficultyIncreaseFactor = 0.05f;
    float maxIncreaseFactor = 0.25f;

    const std::map<int, PredefinedOffset>& Offsets() const { return offsetsDictionary; }
    // At the current level index.
    float DifficultyIncreaseFactor() const;
    float CalculateDifficultyIncrease(int level) const;

    BalanceData ParametersToBalanceData() const;
    void BalanceDataToParameters(BalanceData data);
    const BalanceData& InitialBalanceData() const { return initialBalanceData; }

    void UpdateFromRemote();
    void OnGaRemoteConfigLoaded();
    // Parses a "balance" block and applies it; throws on a bad one.
    void StringToParameters(std::string_view text);
    // The current values as a "balance" block.
    std::string GetJsonData() const;
    void DebugForLevel(int level) const;

private:
    void Wake() override;
    void Start() override;
    void BuildOffsets();

    std::map<int, PredefinedOffset> offsetsDictionary;
    BalanceData initialBalanceData;
};
