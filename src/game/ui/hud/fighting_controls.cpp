#include "game/ui/hud/fighting_controls.h"

#include "game/core/game_level.h"
#include "game/core/messages.h"

void FightingControls::Init() {
    GameLevel::Subscribe(this, &FightingControls::OnFightingStateChange);
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this, [this] { OnLevelFinished(); });
    // A level's start changes nothing here: the fight state that follows it does.
}

void FightingControls::OnFightingStateChange(const GameMessages::FightingStateChange& change) {
    object->SetActive(change.IsFighting);
}

void FightingControls::OnLevelFinished() { object->SetActive(false); }
