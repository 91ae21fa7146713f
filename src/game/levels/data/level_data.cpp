/*
 * Builds a level's stage list from a designer-made one and searches it, with -1 for no match.
 */
#include "game/levels/data/level_data.h"

#include "game/items/crafting/elements_progression.h"

float LevelData::ElementRewardAmount() const { return RewardElement ? RewardElement->progressPerLevel : 0; }

std::shared_ptr<LevelData> LevelData::FromPredefined(const PredefinedLevel& predefined) {
    auto level = std::make_shared<LevelData>();
    for (const auto& stage : predefined.Stages) level->Stages.push_back(stage->Clone());
    return level;
}

int LevelData::FirstEnemyStageIndex() const {
    for (size_t i = 0; i < Stages.size(); ++i)
        if (AsEnemyStage(Stages[i].get())) return static_cast<int>(i);
    return -1;
}

// Compares addresses, not contents: a stage of the designer's asset is not found in a level made
// from its clones.
int LevelData::IndexOf(const LevelStageBase* stage) const {
    for (size_t i = 0; i < Stages.size(); ++i)
        if (Stages[i].get() == stage) return static_cast<int>(i);
    return -1;
}
