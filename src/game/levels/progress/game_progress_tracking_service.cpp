/*
 * Gathers the outcome of the running level by listening to game messages and writing into one
 * LevelProcessingData record. The level-start message makes the record and publishes it, and the
 * later messages go on filling that same object. The handlers for stages, money, doubling and
 * revival do nothing while there is no record, which is the case before a level starts and after a
 * reset.
 */
#include "game/levels/progress/game_progress_tracking_service.h"

#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/crafting/elements_progression.h"

void GameProgressTrackingService::Start() {
    // Only this service's pointer is dropped; whoever else shares the record keeps it alive.
    GameLevel::Subscribe<GameMessages::GameResetedNotification>(this, [this] { ProcessingData = nullptr; });
    GameLevel::Subscribe(this, &GameProgressTrackingService::OnLevelStarted);
    GameLevel::Subscribe(this, &GameProgressTrackingService::OnStageCompleted);
    GameLevel::Subscribe(this, &GameProgressTrackingService::OnMoneyReceived);
    GameLevel::Subscribe<GameMessages::LevelRewardsMultiplied>(this, [this] {
        if (ProcessingData) ProcessingData->WasRewardDoubled = true;
    });
    GameLevel::Subscribe(this, &GameProgressTrackingService::OnReviveRequest);
}

void GameProgressTrackingService::OnLevelStarted(const GameMessages::LevelStartedNotification& message) {
    ProcessingData = std::make_shared<LevelProcessingData>();
    ProcessingData->levelData = message.Data;
    // A level may have no reward element. The progress is read at the start, so it is the figure
    // from before the level's outcome.
    if (message.Data->RewardElement)
        ProcessingData->InitialElemenetProgression = message.Data->RewardElement->CurrentProgress();
    GameLevel::Publish(GameMessages::ProcessingDataCreated{.Data = ProcessingData});
}

void GameProgressTrackingService::OnStageCompleted(const GameMessages::LevelStageCompletedNotification& message) {
    // The cast gives null for a stage that holds no items, and for a null stage, and both are
    // passed over.
    const auto* container = dynamic_cast<const IItemsContainerReadonly*>(message.Stage.get());
    if (!container || !ProcessingData) return;
    for (const auto& item : container->Items()) ProcessingData->Rewards.push_back(item);
    // Items add up over the stages, but a later lootbox replaces an earlier one.
    if (auto lootbox = container->Lootbox()) ProcessingData->Lootbox = lootbox;
}

void GameProgressTrackingService::OnMoneyReceived(const GameMessages::MoneyReceivedNotification& message) {
    if (ProcessingData) ProcessingData->EarnedMoney += message.amount;
}

void GameProgressTrackingService::OnReviveRequest(const GameMessages::PlayerReviveRequest& request) {
    if (ProcessingData &&
        request.Status == GameMessages::PlayerReviveRequest::ReviveRequestStatus::FINISHED_SUCCESSFULLY)
        ProcessingData->WasRewardUsed = true;
}
