// Asks a development device at start-up whether the bot should play. Unless the tester says no within
// a few seconds, it does.
#pragma once

#include "engine/scene/component.h"

class Button;

class UseBotPopup : public Component {
public:
    // Also switches the popup off and lets the gameplay scene open. Switching the bot on accepts
    // the privacy window for the player.
    void SetBotState(bool state);

    float DecisionTime = 5;
    Ref<GameObject> PopupRoot;
    Ref<Button> DisableBotButton;

private:
    void Start() override;
    void Update() override;

    double startTime = 0;
    bool isFinished = true;
};
