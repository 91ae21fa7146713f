/*
 * Turns the game's level messages into analytics events, with development builds logging what was
 * sent. Both handlers look at the level's type before they report, and keep no state between start
 * and end.
 */
#include "game/services/progression_analytics.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/game_level.h"
#include "game/levels/data/level_data.h"
#include "game/services/sdk/analytics/common_events.h"

namespace CommonEvents = QuorvaleSDK::CommonEvents;

void ProgressionAnalytics::Start() {
    GameLevel::Subscribe(this, &ProgressionAnalytics::OnLevelStarted);
    GameLevel::Subscribe(this, &ProgressionAnalytics::OnLevelEnd);
}

void ProgressionAnalytics::OnLevelStarted(const GameMessages::LevelStartedNotification& started) {
    if (started.Data->LevelType == LevelData::LevelTypes::BONUS) return;
    // Indexes count from 0, so index 0 is reported as level 1. OnLevelEnd adds the same 1, which
    // keeps the start and end of a level under one number.
    const int number = started.Data->LevelIndex + 1;
    CommonEvents::NotifyLevelStart(number);
    if (Application::IsDevelopmentBuild()) Log::Info("NotifyLevelStart: {0}", number);
}

void ProgressionAnalytics::OnLevelEnd(const GameMessages::LevelProcessingFinished& finished) {
    const LevelData& level = *finished.ProcessingData->levelData;
    if (level.LevelType != LevelData::LevelTypes::DEFAULT) return;
    const int number = level.LevelIndex + 1;
    // A lost level is reported through the same call, with false here.
    const bool isCompleted = finished.ProcessingData->IsCompletedSuccessfully;
    CommonEvents::NotifyLevelCompleted(number, "", isCompleted);
    if (Application::IsDevelopmentBuild()) Log::Info("NotifyLevelCompleted: {0}, {1}", number, ToText(isCompleted));
}
