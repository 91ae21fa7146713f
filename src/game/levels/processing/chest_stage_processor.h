// Runs a chest stage: places the bonus chest ahead of the hero, runs the hero up to it, opens it, opens
// the board with equipping locked once the lid is up, and ends when the player has chosen.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/levels/data/level_data.h"
#include "game/levels/processing/level_stage_processor.h"

class BonusChest;
class CamerasBindings;
class RVRewardsPanel;

class ChestStageProcessor : public Component, public ILevelStageProcessor {
public:
    enum class ChestStageStatus { APPROACHING_CHEST = 0, SELECTING = 1, FINISHED = 2 };

    Template<BonusChest> chestPrefab;
    Ref<GameObject> bonusChestParent;
    Ref<GameObject> chestCameraTarget;
    Ref<GameObject> playerTransform;
    float chestSpawnOffset = 0;  // how far ahead of the hero (+z) the chest appears
    float chestStopDistance = 3;
    // Hidden while the chest is open; may be absent.
    Ref<Component> rvRewardsScreen;  // an RVRewardsPanel
    Ref<CamerasBindings> camerasBindings;

    void Process(const std::shared_ptr<LevelStageBase>& stage, const std::shared_ptr<LevelData>& levelData) override;

    ChestStageStatus Status() const { return status; }
    BonusChest* Chest() const { return chestInstance; }
    bool IsRunning() const { return stage != nullptr; }

private:
    void Inject(const Container& container) override;
    void Start() override;
    void Update() override;

    void SpawnChest();
    void OnBackgroundStateChanged(bool isReady);
    void OnActuallyOpened();
    void OnChestItemChosen();

    std::shared_ptr<ChestStage> stage;
    std::shared_ptr<LevelData> levelData;
    Ref<BonusChest> chestInstance;
    ChestStageStatus status = ChestStageStatus::APPROACHING_CHEST;
    bool isBackgroundReady = true;
    bool waitProcessing = false;
};
