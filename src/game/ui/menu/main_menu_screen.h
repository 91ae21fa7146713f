// Between levels: the start button, the hero's upgrades and the lootbox slots.
#pragma once

#include "engine/base/event.h"
#include "game/core/screens/screen_base.h"

class Button;
class CharacterCharacteristicButton;

namespace GameMessages {
struct PlayerCharacteristicsUpdate;
}

class MainMenuScreen : public ScreenBase {
public:
    Event<> OnShow;
    Ref<Button> startGameButton;
    Ref<CharacterCharacteristicButton> attackUpgradeButton, healthUpgradeButton, earningsUpgradeButton;

    Button* StartGameButton() const { return startGameButton; }

    void Init() override;
    // Always at once.
    void Show(float duration = -1, float delay = -1) override;
    void StartGame();

private:
    void OnCharacteristicsUpdate(const GameMessages::PlayerCharacteristicsUpdate& update);
};
