// Decides which of the main screens is on display: the menu between levels, the fight HUD while a
// level runs, the result once it ends, and the overlays that the level road asks for.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Button;
class BottomMenuScreen;
class FightingScreen;
class HealthBar;
class LevelCompleteScreen;
class MainMenuScreen;
class MoneyDisplayScreen;
class RateUsScreen;
class RevivePopupScreen;
class ScreenBase;
class SettingsScreen;
class UiRect;

namespace GameMessages {
struct LevelStartedNotification;
struct LevelProcessingFinished;
struct PlayerReviveRequest;
struct CharacterSpawned;
struct ReviewRequest;
}  // namespace GameMessages

class UiService : public Component {
public:
    Ref<MainMenuScreen> mainMenuScreen;
    Ref<BottomMenuScreen> bottomMenuScreen;
    Ref<FightingScreen> fightScreen;
    Ref<LevelCompleteScreen> levelCompleteScreen;
    Ref<MoneyDisplayScreen> moneyDisplayScreen;
    Ref<RevivePopupScreen> revivePopupScreen;
    Ref<RateUsScreen> rateUsScreen;
    Template<HealthBar> healthBarPrefab;
    // Each side's bars come and go together: the hero's, and the enemies'.
    Ref<UiRect> healthBarsRoot, enemyHealthBarsRoot;
    Ref<SettingsScreen> settingsScreen;
    Ref<Button> settingsButton;
    // Screens of the lootboxes, which wait for their owners: each is set up here when the scene has it.
    Ref<ScreenBase> lootboxOpenScreen;
    Ref<ScreenBase> lootboxInSlotPopup;

private:
    void Wake() override;
    void Start() override;

    void OnSettingsClicked();
    void OnLevelStarted(const GameMessages::LevelStartedNotification& message);
    void OnFatalityRequested();
    void OnLevelFinished(const GameMessages::LevelProcessingFinished& message);
    void OnReturnToMenu();
    void OnReviveRequest(const GameMessages::PlayerReviveRequest& message);
    void OnReviewRequest(const GameMessages::ReviewRequest& message);
    void OnCharacterSpawned(const GameMessages::CharacterSpawned& message);
};
