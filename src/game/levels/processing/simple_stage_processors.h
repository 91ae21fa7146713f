// The three small stages: the start fills the board, the perks stage installs a fixed set of perks
// on the hero, and the completion lets the hero run on for a moment before the level ends.
#pragma once

#include "engine/scene/component.h"
#include "game/levels/data/level_data.h"
#include "game/levels/processing/level_stage_processor.h"

class CamerasBindings;
class ItemsFactory;
class MergeField;
class PlayerPerksService;

class LevelStartStageProcessor : public Component, public ILevelStageProcessor {
public:
    Ref<MergeField> mergeField;
    Ref<ItemsFactory> itemsFactory;

    void Process(const std::shared_ptr<LevelStageBase>& stage, const std::shared_ptr<LevelData>& levelData) override;

private:
    void Inject(const Container& container) override;
};

class InstallPerksStageProcessor : public Component, public ILevelStageProcessor {
public:
    Ref<PlayerPerksService> perksService;

    void Process(const std::shared_ptr<LevelStageBase>& stage, const std::shared_ptr<LevelData>& levelData) override;

private:
    void Inject(const Container& container) override;
};

class LevelCompleteStageProcessor : public Component, public ILevelStageProcessor {
public:
    Ref<CamerasBindings> camerasBindings;

    void Process(const std::shared_ptr<LevelStageBase>& stage, const std::shared_ptr<LevelData>& levelData) override;
    bool IsRunning() const { return levelStage != nullptr; }

private:
    void Inject(const Container& container) override;
    void Update() override;

    std::shared_ptr<LevelData> levelData;
    std::shared_ptr<LevelCompletionStage> levelStage;
    double stopTime = -1;
};

// The error of every processor handed a record of another kind.
[[noreturn]] void ThrowInvalidStageType();
