/*
 * Turns the normal scale and the two stacks of shares into the engine's time scale, again whenever
 * a stack or the normal scale changes.
 */
#include "game/core/timescale_service.h"

#include "game/core/game_level.h"
#include "game/core/messages/level_messages.h"

void TimescaleService::Start() {
    Reset();
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(this, &TimescaleService::Reset);
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this, &TimescaleService::Reset);
    Modifiers.OnValueChanged.Add(this, &TimescaleService::Apply);
    ModifiersUnclamped.OnValueChanged.Add(this, &TimescaleService::Apply);
}

void TimescaleService::SetNormalTimescale(float scale) {
    normalTimescale = scale;
    Apply();
}

void TimescaleService::Apply() {
    // From a normal scale of 1, a share of -0.95 gives 0.05, raised to the default floor of 0.1;
    // an unclamped kHalt then makes it -99.9, cut to 0.
    const float slowed = std::max(normalTimescale + Modifiers.Value(), minTimeScale);
    Time::SetScale(std::max(slowed + ModifiersUnclamped.Value(), 0.0f));
}

// The stacks keep their shares, which count again from their next change.
void TimescaleService::Reset() { Time::SetScale(normalTimescale); }
