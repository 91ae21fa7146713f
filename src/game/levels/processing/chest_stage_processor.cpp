/*
 * Takes one chest stage from its record to the player's choice, driven by messages and by the
 * frame update. Process stores the stage and its level, then places the chest at once or leaves
 * that to the next background message. Placing it sets the hero running; Update stops him near the
 * chest and opens it, and the chest's own callback then makes the board available. The choice
 * drops all references and reports success. A null stage means that nothing is running, and the
 * handlers test it before acting.
 */
#include "game/levels/processing/chest_stage_processor.h"

#include "engine/camera/virtual_camera.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/levels/data/fill_missing.h"
#include "game/levels/processing/rv_rewards_panel.h"
#include "game/levels/processing/simple_stage_processors.h"
#include "game/rewards/chest/bonus_chest.h"

void ChestStageProcessor::Inject(const Container& container) { FillMissing(container, camerasBindings); }

void ChestStageProcessor::Start() {
    GameLevel::Subscribe<ChestItemChoosedNotification>(this, &ChestStageProcessor::OnChestItemChosen);
    GameLevel::Subscribe<GameMessages::BackgroundStateChanged>(
        this,
        [this](const GameMessages::BackgroundStateChanged& message) { OnBackgroundStateChanged(message.isReady); });
}

void ChestStageProcessor::Process(const std::shared_ptr<LevelStageBase>& record,
                                  const std::shared_ptr<LevelData>& level) {
    auto chest = std::dynamic_pointer_cast<ChestStage>(record);
    if (!chest) ThrowInvalidStageType();
    stage = chest;
    levelData = level;
    if (auto* screen = dynamic_cast<RVRewardsPanel*>(rvRewardsScreen.Get())) screen->SoftHide();
    status = ChestStageStatus::APPROACHING_CHEST;
    // A location change comes before every chest level and moves the hero back to the start of the
    // road: a chest placed during the fade would be left far behind.
    if (isBackgroundReady) SpawnChest();
    else waitProcessing = true;
}

void ChestStageProcessor::OnBackgroundStateChanged(bool isReady) {
    isBackgroundReady = isReady;
    if (!stage || !waitProcessing) return;
    // Cleared before the spawn, so a later background message cannot place a second chest.
    waitProcessing = false;
    SpawnChest();
}

void ChestStageProcessor::SpawnChest() {
    BonusChest& chest = chestPrefab.Instantiate(bonusChestParent);
    Vec3 at = chest.object->Position();
    // Only z follows the hero; the chest keeps its own x and y. With the hero at 50 and an offset
    // of 20 it stands at 70, and a stop distance of 3 halts him just past 67.
    at.z = playerTransform->Position().z + chestSpawnOffset;
    chest.object->SetPosition(at);
    if (chestCameraTarget) chestCameraTarget->SetPosition(at);
    const int firstEnemy = levelData->FirstEnemyStageIndex();
    // The chest offers the health kit only when the first enemy stage comes before it, as with an
    // enemy at index 0 and the chest at 2.
    chest.UseHealthKit = firstEnemy < levelData->IndexOf(stage.get());
    const ChestData& options = stage->chestData;
    // Init receives the level's own generator, so whatever it draws moves the sequence for the
    // stages that follow.
    chest.Init(options.OptionA, options.OptionB, options.OptionC, *levelData->RandomGenerator);
    chest.OnActuallyOpened.Add(this, &ChestStageProcessor::OnActuallyOpened);
    chestInstance = &chest;
    GameLevel::Publish(GameMessages::PlayerApproachingChest{});
    GameLevel::Publish(SetPlayerMovement{.isMoving = true});
}

void ChestStageProcessor::Update() {
    if (!stage || status != ChestStageStatus::APPROACHING_CHEST) return;
    BonusChest* chest = chestInstance;
    if (!chest || !playerTransform) return;
    if (std::abs(playerTransform->Position().z - chest->object->Position().z) >= chestStopDistance) return;
    GameLevel::Publish(SetPlayerMovement{.isMoving = false});
    chest->Open();
    if (camerasBindings && camerasBindings->chestVirtualCamera) camerasBindings->chestVirtualCamera->priority = 100;
    // Leaving the approaching state keeps the next frame from opening the chest again.
    status = ChestStageStatus::SELECTING;
}

void ChestStageProcessor::OnActuallyOpened() {
    if (BonusChest* chest = chestInstance) chest->OnActuallyOpened.RemoveAll(this);
    if (!stage) return;
    GameLevel::Publish(GameMessages::SetMergeFieldState{.IsAvailable = true, .EquipmentLogicLocked = true});
}

void ChestStageProcessor::OnChestItemChosen() {
    // A choice with no chest stage running belongs to nobody.
    if (!stage) return;
    // The choice may arrive before the lid has reported, so the callback is dropped here as well.
    if (BonusChest* chest = chestInstance) chest->OnActuallyOpened.RemoveAll(this);
    if (camerasBindings && camerasBindings->chestVirtualCamera) camerasBindings->chestVirtualCamera->priority = 0;
    if (auto* screen = dynamic_cast<RVRewardsPanel*>(rvRewardsScreen.Get())) screen->SoftShow();
    // Everything is cleared before the finish is reported, so a stage begun from inside that call
    // is not wiped afterwards.
    stage = nullptr;
    levelData = nullptr;
    chestInstance = nullptr;
    status = ChestStageStatus::FINISHED;
    OnStageFinished(StageResult::SUCCESS);
}
