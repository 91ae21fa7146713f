// What the level's end and the hero's upgrades do to a fighter.
#include "engine/animation/animator.h"
#include "game/core/game_level.h"
#include "game/core/messages/economy_messages.h"
#include "game/core/messages/level_messages.h"
#include "game/fights/character/player_controller.h"
#include "game/levels/data/level_data.h"
#include "game/levels/upgrades/upgradable_value.h"

// The handlers capture this, so the controller must still exist whenever the bus calls them. An
// enemy listens for the level's end alone, as upgrades belong to the hero.
void PlayerController::SubscribeToProgress(Object& owner) {
    MessageBus& bus = GameLevel::MessagesBus();
    bus.Subscribe<GameMessages::LevelProcessingFinished>(
        &owner, [this](const GameMessages::LevelProcessingFinished& message) { OnLevelFinished(message); });
    if (isEnemy) return;
    bus.Subscribe<GameMessages::PlayerCharacteristicsUpdate>(
        &owner, [this](const GameMessages::PlayerCharacteristicsUpdate& update) { OnCharacteristicsUpdate(update); });
}

void PlayerController::OnLevelFinished(const GameMessages::LevelProcessingFinished& message) {
    // A message without ProcessingData counts as a defeat, so the enemy cheers.
    const bool won = message.ProcessingData && message.ProcessingData->IsCompletedSuccessfully;
    // The winner cheers: the hero after a success, the enemy after a defeat.
    if (won != isEnemy) playerAnimator->SetBool(names.victoryBoolean, true);
}

void PlayerController::OnCharacteristicsUpdate(const GameMessages::PlayerCharacteristicsUpdate& update) {
    // Both levels are stored even when null, but a null one leaves the start health or the damage
    // strength as it was.
    healthLevel = update.CurrentHealth;
    attackLevel = update.CurrentAttack;
    if (healthLevel) SetStartHealth(healthLevel->Value());
    if (attackLevel) damageStrength = attackLevel->Value();
}
