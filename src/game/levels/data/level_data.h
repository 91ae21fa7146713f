// A level as a plain record: its type, its index, its own seeded generator and its stages in running
// order. Nothing here is saved; a level is rebuilt from its index every time it starts.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "game/levels/data/level_stages.h"

struct ElementProgressionInfo;

struct LevelData {
    enum class LevelTypes { DEFAULT = 0, BONUS = 1 };

    LevelTypes LevelType = LevelTypes::DEFAULT;
    int LevelIndex = 0;
    // Seeded with LevelIndex. The generator draws the level's structure from it, and the stages go on
    // drawing from it while they run, in the order they run.
    std::shared_ptr<SeededRandom> RandomGenerator;
    std::vector<std::shared_ptr<LevelStageBase>> Stages;
    const ElementProgressionInfo* RewardElement = nullptr;

    float ElementRewardAmount() const;

    // Stage copies only; the caller fills the rest.
    static std::shared_ptr<LevelData> FromPredefined(const PredefinedLevel& predefined);

    // The index of the first enemy or boss stage, or -1.
    int FirstEnemyStageIndex() const;
    int IndexOf(const LevelStageBase* stage) const;
};

// The running level's outcome, from its start to the next reset.
struct LevelProcessingData {
    std::shared_ptr<LevelData> levelData;
    bool IsCompletedSuccessfully = false;
    float InitialElemenetProgression = 0;
    int EarnedMoney = 0;
    bool WasRewardUsed = false;  // this level's revive has been used
    bool WasRewardDoubled = false;
    std::vector<std::shared_ptr<InventoryItem>> Rewards;
    std::shared_ptr<LootboxData> Lootbox;
    bool lootboxRepalceRequest = false;
};
