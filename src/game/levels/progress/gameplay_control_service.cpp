#include "game/levels/progress/gameplay_control_service.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/levels/generation/level_generator_service.h"

namespace {

struct ReportedIndex {
    bool isReported = false;
};

// The run's: a game started again in the same process, as the driver's restart does, begins in the menu.
struct LevelState {
    bool isStarted = false;
};

}  // namespace

// A damaged save may hold any number: below 0 there is no level, and near the top of an int the next
// one would overflow.
int GameplayControlService::CurrentLevelIndex() {
    const int saved = Profile::CurrentLevelIndex.Get();
    const int index = std::clamp(saved, 0, kHighestLevelIndex);
    if (index != saved && !std::exchange(PerRun<ReportedIndex>().isReported, true))
        Log::Warning("The saved level index is {}, out of range; it counts as {}", saved, index);
    return index;
}
void GameplayControlService::SetLevel(int index) { Profile::CurrentLevelIndex.Set(index); }
bool GameplayControlService::IsLevelStarted() { return PerRun<LevelState>().isStarted; }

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
    PerRun<LevelState>().isStarted = false;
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
    PerRun<LevelState>().isStarted = true;
}

void GameplayControlService::OnLevelFinished(const GameMessages::LevelProcessingFinished& message) {
    const LevelData& level = *message.ProcessingData->levelData;
    // The save's file alone, without its log, holds every finished level.
    Prefs::Checkpoint();
    if (Application::IsDevelopmentBuild())
        Log::Info("Level finished. Index: {}. Type: {}", level.LevelIndex,
                  level.LevelType == LevelData::LevelTypes::BONUS ? "BONUS" : "DEFAULT");
    if (!message.ProcessingData->IsCompletedSuccessfully || level.LevelType != LevelData::LevelTypes::DEFAULT) return;
    SetLevel(CurrentLevelIndex() + 1);
    GameLevel::Publish(GameMessages::LevelIndexChanged{.CurrentLevelIndex = CurrentLevelIndex()});
}
