// Keeps the running level's outcome: created when the level starts, filled with money, stage rewards,
// the lootbox and the revive and doubling flags, and dropped at the next reset.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/levels/data/level_data.h"

namespace GameMessages {
struct LevelStartedNotification;
struct LevelStageCompletedNotification;
struct MoneyReceivedNotification;
struct PlayerReviveRequest;
}  // namespace GameMessages

class GameProgressTrackingService : public Component {
public:
    // Null until the first level starts, and after every reset.
    std::shared_ptr<LevelProcessingData> ProcessingData;

private:
    void Start() override;

    void OnLevelStarted(const GameMessages::LevelStartedNotification& message);
    void OnStageCompleted(const GameMessages::LevelStageCompletedNotification& message);
    void OnMoneyReceived(const GameMessages::MoneyReceivedNotification& message);
    void OnReviveRequest(const GameMessages::PlayerReviveRequest& request);
};
