#include "game/ui/menu/main_menu_screen.h"

#include "engine/ui/button.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"

void MainMenuScreen::Init() {
    startGameButton->OnClicked.Add(this, &MainMenuScreen::StartGame);
    GameLevel::Publish(GameMessages::RecalculatePlayerCharacteristicsRequest{});
}

void MainMenuScreen::Show(float, float) {
    object->SetActive(true);
    IsShowed = true;
    OnShow();
}

// Silent: the level's start has sounds enough.
void MainMenuScreen::StartGame() {
    GameLevel::Publish(GameMessages::StartLevelRequest{.isBonusLevelRequested = false});
}
