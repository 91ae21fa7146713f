/*
 * Decides which screens are visible as the game moves between menu, fight and result. Wake
 * subscribes to the level's messages and initialises the screens, and Start puts up the menu.
 * After that each handler turns one message into showing and hiding, passing on the data that a
 * screen needs first. Health bars are also made here, one for each character that is spawned.
 */
#include "game/ui/screens/ui_service.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/sound_play_service.h"
#include "game/fights/character/player_controller.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/hud/health_bar.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/popups/revive_popup_screen.h"
#include "game/ui/popups/settings_screen.h"
#include "game/ui/result/level_complete_screen.h"
#include "game/ui/screens/fighting_screen.h"

using namespace GameMessages;

void UiService::Wake() {
    GameLevel::Subscribe(this, &UiService::OnLevelStarted);
    GameLevel::Subscribe(this, &UiService::OnLevelFinished);
    GameLevel::Subscribe<ReturnToMenuIntention>(this, &UiService::OnReturnToMenu);
    GameLevel::Subscribe<RequestFatality>(this, &UiService::OnFatalityRequested);
    GameLevel::Subscribe(this, &UiService::OnReviveRequest);
    GameLevel::Subscribe(this, &UiService::OnCharacterSpawned);
    GameLevel::Subscribe(this, &UiService::OnReviewRequest);

    mainMenuScreen->Init();
    fightScreen->Init();
    levelCompleteScreen->Init();
    moneyDisplayScreen->Init();
    bottomMenuScreen->Init();
    settingsScreen->Init();

    // Comes after Init, which has filled in the sliders and connected the buttons.
    settingsScreen->Hide();
    settingsButton->OnClicked.Add(this, &UiService::OnSettingsClicked);

    // The two lootbox screens are optional; a scene without them works as well.
    if (ScreenBase* opening = lootboxOpenScreen) {
        opening->Init();
        opening->Hide();
    }
    if (ScreenBase* inSlot = lootboxInSlotPopup) inSlot->Init();
}

// The money display is shown here and hidden by no handler below, so it stays up during fights and
// results too.
void UiService::Start() {
    mainMenuScreen->Show();
    bottomMenuScreen->Show();
    moneyDisplayScreen->Show();
    fightScreen->Hide();
    levelCompleteScreen->Hide();
}

void UiService::OnSettingsClicked() {
    SoundPlayService::CommonGameSounds().buttonClick->Play();
    settingsScreen->Show();
}

void UiService::OnLevelStarted(const LevelStartedNotification&) {
    mainMenuScreen->Hide();
    bottomMenuScreen->Hide();
    fightScreen->Show(0.25f, -1);
}

void UiService::OnFatalityRequested() { fightScreen->Hide(); }

void UiService::OnLevelFinished(const LevelProcessingFinished& message) {
    // After a fatality the fight screen is already hidden, and this hides it a second time.
    fightScreen->Hide();
    // Must be set before Show, which throws without it.
    levelCompleteScreen->progressData = message.ProcessingData;
    levelCompleteScreen->Show();
}

void UiService::OnReturnToMenu() {
    levelCompleteScreen->Hide();
    mainMenuScreen->Show();
    bottomMenuScreen->Show();
}

void UiService::OnReviveRequest(const PlayerReviveRequest& message) {
    // The same message also carries the later states of a revive; only the offer opens the popup,
    // and the popup gets the message before it is shown.
    if (message.Status != PlayerReviveRequest::ReviveRequestStatus::OFFERED) return;
    revivePopupScreen->SetMetadata(message);
    revivePopupScreen->Show();
}

void UiService::OnReviewRequest(const ReviewRequest& message) {
    switch (message.Status) {
        case ReviewRequest::RequestStatus::REQUESTED: rateUsScreen->Show(); break;
        case ReviewRequest::RequestStatus::ACCEPTED:
        // Either answer closes the window.
        case ReviewRequest::RequestStatus::DECLINED: rateUsScreen->Hide(); break;
    }
}

void UiService::OnCharacterSpawned(const CharacterSpawned& message) {
    if (!message.Character) return;
    // Enemies get their own root if the scene has one; otherwise their bars stand among the others
    // under healthBarsRoot.
    UiRect& root = message.Character->isEnemy && enemyHealthBarsRoot ? *enemyHealthBarsRoot : *healthBarsRoot;
    HealthBar& bar = healthBarPrefab.Instantiate(root.object);
    bar.Initialize(message.Character);
    // Needed after each new bar, so that it takes its place beside those already there.
    root.RebuildLayout();
}
