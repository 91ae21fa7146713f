/*
 * Drives a level from its start message to its payout. Each stage goes to the processor picked by
 * its type, and the result comes back through that processor's OnStageFinished, which moves
 * stageIndex on and starts the next stage or ends the level. A processor may report from inside
 * Process, so ProcessCurrentStage and OnStageFinished can nest on one stack. levelData, stageIndex
 * and processor describe the running level and change during those nested calls.
 */
#include "game/levels/processing/level_processing_service.h"

#include <typeinfo>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/data/fill_missing.h"
#include "game/levels/data/lootbox_slots.h"
#include "game/levels/processing/chest_stage_processor.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/processing/simple_stage_processors.h"
#include "game/levels/progress/game_progress_tracking_service.h"
#include "game/levels/progress/gameplay_control_service.h"

int LevelProcessingService::LastLootboxDropLevel() { return Profile::LastLootboxDropLevel.Get(); }
void LevelProcessingService::SetLastLootboxDropLevel(int level) { Profile::LastLootboxDropLevel.Set(level); }

void LevelProcessingService::Inject(const Container& container) { FillMissing(container, inventory); }

void LevelProcessingService::Start() {
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(
        this, [this](const GameMessages::LevelStartedNotification& message) { StartProcessingLevel(message.Data); });
}

void LevelProcessingService::StartProcessingLevel(const std::shared_ptr<LevelData>& data) {
    levelData = data;
    stageIndex = 0;
    // Must stay ahead of the next line, since back() on an empty vector is undefined.
    if (data->Stages.empty()) throw std::runtime_error("Can't process level without stages.");
    // This changes the caller's LevelData. Starting the same data again adds nothing, because its
    // last stage is then already a completion stage.
    if (!dynamic_cast<const LevelCompletionStage*>(data->Stages.back().get())) data->Stages.push_back(completionStage);
    ProcessCurrentStage();
}

// The first matching cast wins, so a stage type derived from another one here would have to be
// tested before its base. A new kind of stage needs its own branch, or it ends in the throw.
ILevelStageProcessor& LevelProcessingService::ChooseProcessor(const LevelStageBase& stage) const {
    if (dynamic_cast<const LevelStageStart*>(&stage)) return *startStageProcessor;
    if (dynamic_cast<const EnemyStage*>(&stage)) return *enemyStageProcessor;
    if (dynamic_cast<const ChestStage*>(&stage)) return *chestStageProcessor;
    if (dynamic_cast<const LevelCompletionStage*>(&stage)) return *completionProcessor;
    if (dynamic_cast<const InstallPerksStage*>(&stage)) return *installPerksStageProcessor;
    throw std::logic_error(fmt::format("Can't process {} stage type", stage.TypeName()));
}

void LevelProcessingService::ProcessCurrentStage() {
    const std::shared_ptr<LevelStageBase> stage = levelData->Stages.at(stageIndex);
    ILevelStageProcessor& chosen = ChooseProcessor(*stage);
    processor = &chosen;
    if (enableLogging && Application::IsDevelopmentBuild())
        Log::Info("Start processing stage {} of level {} (type: {}, processor type: {}", stageIndex,
                  levelData->LevelIndex, stage->TypeName(), TypeName(typeid(chosen)));
    // Subscribed before Process, because a processor such as the level start one reports its
    // result before Process returns.
    chosen.OnStageFinished.Add(this, &LevelProcessingService::OnStageFinished);
    const std::shared_ptr<LevelData> level = levelData;  // a finished stage may start the next level's
    chosen.Process(stage, level);
    try {
        // When the stage finished inside Process, the following stage has already been started by
        // now, so its notice goes out before this one. Listeners should take the stage from the
        // message, not from StageIndex().
        GameLevel::Publish(GameMessages::StageProcessingStarted{.Stage = stage});
    } catch (const std::exception& error) {
        Log::Exception(error, "StageProcessingStarted");
    }
}

void LevelProcessingService::OnStageFinished(ILevelStageProcessor::StageResult result) {
    const std::shared_ptr<LevelStageBase> stage = levelData->Stages.at(stageIndex);
    // A listener that throws is only logged; otherwise its error would keep the level from moving
    // on to the next stage.
    try {
        GameLevel::Publish(GameMessages::LevelStageCompletedNotification{
            .StageIndex = stageIndex, .Stage = stage, .Result = result == ILevelStageProcessor::StageResult::SUCCESS});
    } catch (const std::exception& error) {
        Log::Exception(error, "LevelStageCompletedNotification");
    }
    if (enableLogging && Application::IsDevelopmentBuild())
        Log::Info("End processing stage {} of level {} (type: {}, processor type: {}, result: {}", stageIndex,
                  levelData->LevelIndex, stage->TypeName(),
                  processor ? TypeName(typeid(*processor)) : std::string("none"), ToString(result));
    // One processor serves every stage of its kind. Left subscribed, it would call this method
    // twice for its second stage and skip one.
    if (processor) processor->OnStageFinished.RemoveAll(this);
    processor = nullptr;
    if (result == ILevelStageProcessor::StageResult::FAIL) {
        FinishProcessing(false);
        return;
    }
    // With three stages, the third success raises the index from 2 to 3, which equals the size,
    // and the level is won. A failure returns above and leaves the index on the failed stage.
    ++stageIndex;
    if (stageIndex < static_cast<int>(levelData->Stages.size())) ProcessCurrentStage();
    else FinishProcessing(true);
}

void LevelProcessingService::FinishProcessing(bool success) {
    if (enableLogging && Application::IsDevelopmentBuild())
        Log::Info("Finish level processing of level {}", levelData->LevelIndex);
    // Without a tracker or its record, a bare record is made, so the final message carries data in
    // any case.
    std::shared_ptr<LevelProcessingData> data = trackingService ? trackingService->ProcessingData : nullptr;
    if (!data) {
        data = std::make_shared<LevelProcessingData>();
        data->levelData = levelData;
    }
    data->IsCompletedSuccessfully = success;
    // A lost level pays nothing: rewards and lootbox stay in the record, and only the closing
    // messages go out.
    if (success) {
        if (inventory) {
            // Copies: the inventory keeps a SINGLE entry itself, and the doubling adds these again.
            for (const auto& reward : data->Rewards) inventory->AddItem(std::make_shared<InventoryItem>(*reward));
            inventory->Save();
        }
        if (data->Lootbox) {
            try {
                if (lootboxDataService) lootboxDataService->AddLootbox(data->Lootbox);
            } catch (const GameExceptions::NoFreeLootboxSlot&) {
                lootboxDataService->SetReplacing(true);
                data->lootboxRepalceRequest = true;
            }
            // Stored even when the slots were full.
            SetLastLootboxDropLevel(GameplayControlService::CurrentLevelIndex());
        }
    }
    // A burn that kills the last enemy with the board open, or a final chest, would leave it usable in the menu.
    GameLevel::Publish(GameMessages::SetMergeFieldState{.IsAvailable = false, .EquipmentLogicLocked = false});
    // Comes last, so listeners find the success flag, the saved inventory and any replace request
    // already settled.
    GameLevel::Publish(GameMessages::LevelProcessingFinished{.ProcessingData = data});
}
