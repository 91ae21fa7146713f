// The messages that mark a level's way from the menu and back.
#pragma once

#include <memory>

struct LevelData;
struct LevelProcessingData;
struct LevelStageBase;

namespace GameMessages {

struct StartLevelRequest {
    bool isBonusLevelRequested = false;
};

struct LevelStartedNotification {
    std::shared_ptr<LevelData> Data;
};

// The running record of the level that has just started.
struct ProcessingDataCreated {
    std::shared_ptr<LevelProcessingData> Data;
};

// Sent after the stage has been handed to its processor.
struct StageProcessingStarted {
    std::shared_ptr<LevelStageBase> Stage;
};

struct LevelStageCompletedNotification {
    int StageIndex = 0;
    std::shared_ptr<LevelStageBase> Stage;
    bool Result = false;  // true for success
};

// After a success, the rewards and the lootbox have already been handed out.
struct LevelProcessingFinished {
    std::shared_ptr<LevelProcessingData> ProcessingData;
};

struct LevelIndexChanged {
    int CurrentLevelIndex = 0;
};

struct GameResetedNotification {};

struct ReturnToMenuIntention {};

struct BackgroundStateChanged {
    bool isReady = false;  // false while the background is changing
};

struct PlayerApproachingChest {};

}  // namespace GameMessages

struct ChestItemChoosedNotification {};
