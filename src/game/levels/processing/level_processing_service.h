// Runs a started level: hands its stages, in order, to the processor of each kind, ends the level when a
// stage fails or the last one succeeds, and then pays the collected rewards and the lootbox.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/levels/data/level_data.h"
#include "game/levels/processing/level_stage_processor.h"

class ChestStageProcessor;
class EnemyStageProcessor;
class GameProgressTrackingService;
class InstallPerksStageProcessor;
class Inventory;
class LevelCompleteStageProcessor;
class LevelStartStageProcessor;
class LootboxSlots;

namespace GameMessages {
struct LevelStartedNotification;
}

class LevelProcessingService : public Component {
public:
    Ref<EnemyStageProcessor> enemyStageProcessor;
    Ref<ChestStageProcessor> chestStageProcessor;
    Ref<LevelStartStageProcessor> startStageProcessor;
    Ref<InstallPerksStageProcessor> installPerksStageProcessor;
    Ref<LevelCompleteStageProcessor> completionProcessor;
    // Appended to a level that does not end with one; the same record every time.
    std::shared_ptr<LevelCompletionStage> completionStage = std::make_shared<LevelCompletionStage>();
    bool enableLogging = false;
    Ref<GameProgressTrackingService> trackingService;
    Ref<Inventory> inventory;
    LootboxSlots* lootboxDataService = nullptr;  // optional

    // Saved: the main level index at which a lootbox last dropped.
    static int LastLootboxDropLevel();
    static void SetLastLootboxDropLevel(int level);

    void StartProcessingLevel(const std::shared_ptr<LevelData>& data);
    const std::shared_ptr<LevelData>& CurrentLevel() const { return levelData; }
    int StageIndex() const { return stageIndex; }

private:
    void Inject(const Container& container) override;
    void Start() override;

    void ProcessCurrentStage();
    ILevelStageProcessor& ChooseProcessor(const LevelStageBase& stage) const;
    void OnStageFinished(ILevelStageProcessor::StageResult result);
    void FinishProcessing(bool success);

    std::shared_ptr<LevelData> levelData;
    int stageIndex = 0;
    ILevelStageProcessor* processor = nullptr;
};
