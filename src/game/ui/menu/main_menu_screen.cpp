/*
 * Wires the menu's buttons to the game's messages: a click on start publishes a level request, and
 * each update of the hero's characteristics is passed on to the upgrade buttons as a present and a
 * next value. Upgrade buttons that are not set are skipped.
 */
#include "game/ui/menu/main_menu_screen.h"

#include "engine/ui/button.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/levels/upgrades/character_characteristic_button.h"

void MainMenuScreen::Init() {
    for (CharacterCharacteristicButton* upgrade : {attackUpgradeButton, healthUpgradeButton, earningsUpgradeButton})
        if (upgrade) upgrade->Init();
    startGameButton->OnClicked.Add(this, &MainMenuScreen::StartGame);
    // Must come before the request below, whose answer would otherwise find no listener and leave
    // the buttons without values.
    GameLevel::Subscribe(this, &MainMenuScreen::OnCharacteristicsUpdate);
    // The upgrades service answers at once with the present values.
    GameLevel::Publish(GameMessages::RecalculatePlayerCharacteristicsRequest{});
}

void MainMenuScreen::OnCharacteristicsUpdate(const GameMessages::PlayerCharacteristicsUpdate& update) {
    if (CharacterCharacteristicButton* health = healthUpgradeButton)
        health->Display(update.CurrentHealth, update.NextHealth);
    if (CharacterCharacteristicButton* attack = attackUpgradeButton)
        attack->Display(update.CurrentAttack, update.NextAttack);
    if (CharacterCharacteristicButton* earnings = earningsUpgradeButton)
        earnings->Display(update.CurrentEarnings, update.NextEarnings);
}

// Takes no account of duration or delay. Listeners of OnShow run last, when the object is active
// and IsShowed is already true.
void MainMenuScreen::Show(float, float) {
    object->SetActive(true);
    IsShowed = true;
    OnShow();
}

// Silent: the level's start has sounds enough.
void MainMenuScreen::StartGame() {
    GameLevel::Publish(GameMessages::StartLevelRequest{.isBonusLevelRequested = false});
}
