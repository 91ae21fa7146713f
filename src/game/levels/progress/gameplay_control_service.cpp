#include "game/levels/progress/gameplay_control_service.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/levels/generation/level_generator_service.h"

int GameplayControlService::CurrentLevelIndex() { return Profile::CurrentLevelIndex.Get(); }
void GameplayControlService::SetLevel(int index) { Profile::CurrentLevelIndex.Set(index); }

void GameplayControlService::Start() {
    Log::Info("Game started. Current A/B index: {}.\nGlobal settings description:\n {}",
              GlobalSettings::ABVariantIndex.Get(), GlobalSettings::GetDescription());
    GameLevel::Subscribe(this, &GameplayControlService::OnStartLevelRequest);
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, &GameplayControlService::Reset);
    GameLevel::Subscribe(this, &GameplayControlService::OnLevelFinished);
    Reset();
    GameLevel::Publish(GameMessages::SetMergeFieldState{.IsAvailable = false, .EquipmentLogicLocked = false});
    if (CurrentLevelIndex() == 0) GameLevel::Publish(GameMessages::StartLevelRequest{.isBonusLevelRequested = false});
}

void GameplayControlService::Reset() {
    GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = false});
    GameLevel::Publish(GameMessages::GameResetedNotification{});
    isLevelStarted = false;
}

void GameplayControlService::OnStartLevelRequest(const GameMessages::StartLevelRequest& request) {
    // A damaged save may hold a negative index; it plays as the first level.
    const int index = std::max(0, CurrentLevelIndex());
    LevelGeneratorService& generator = *levelGenerationService;
    if (request.isBonusLevelRequested) currentLevelData = generator.GenerateBonusLevel(index);
    else if (index < static_cast<int>(predefinedLevels.size()))
        currentLevelData = generator.GeneratePredefinedData(*predefinedLevels[index], index);
    else currentLevelData = generator.GenerateLevel(index);
    GameLevel::Publish(GameMessages::LevelStartedNotification{.Data = currentLevelData});
    isLevelStarted = true;
}

void GameplayControlService::OnLevelFinished(const GameMessages::LevelProcessingFinished& message) {
    const LevelData& level = *message.ProcessingData->levelData;
    if (Application::IsDevelopmentBuild())
        Log::Info("Level finished. Index: {}. Type: {}", level.LevelIndex,
                  level.LevelType == LevelData::LevelTypes::BONUS ? "BONUS" : "DEFAULT");
    if (!message.ProcessingData->IsCompletedSuccessfully || level.LevelType != LevelData::LevelTypes::DEFAULT) return;
    SetLevel(CurrentLevelIndex() + 1);
    GameLevel::Publish(GameMessages::LevelIndexChanged{.CurrentLevelIndex = CurrentLevelIndex()});
}
