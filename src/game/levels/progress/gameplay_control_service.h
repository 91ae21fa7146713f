// Owns the player's level index: starts a level on request (bonus, predefined or generated), advances
// the index after a won main level, and resets the fight on the way back to the menu. A new player's
// first level starts by itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/levels/data/level_data.h"

class LevelGeneratorService;

namespace GameMessages {
struct StartLevelRequest;
struct LevelProcessingFinished;
}  // namespace GameMessages

class GameplayControlService : public Component {
public:
    std::vector<const PredefinedLevel*> predefinedLevels;
    Ref<LevelGeneratorService> levelGenerationService;

    // The level built last.
    std::shared_ptr<LevelData> currentLevelData;

    // Saved at once.
    static int CurrentLevelIndex();
    static constexpr int kHighestLevelIndex = 1'000'000;
    static void SetLevel(int index);
    static bool IsLevelStarted();

private:
    void Start() override;

    void OnStartLevelRequest(const GameMessages::StartLevelRequest& request);
    void OnLevelFinished(const GameMessages::LevelProcessingFinished& message);
    void Reset();
};
