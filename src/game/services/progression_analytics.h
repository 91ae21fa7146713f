// Reports the start and the end of every normal level, counted from 1.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages.h"

class ProgressionAnalytics : public Component {
private:
    void Start() override;

    void OnLevelStarted(const GameMessages::LevelStartedNotification& started);
    void OnLevelEnd(const GameMessages::LevelProcessingFinished& finished);
};
