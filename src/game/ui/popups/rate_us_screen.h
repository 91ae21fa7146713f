// Asks the player to rate the game in the store. The review prompt decides when; this only answers.
#pragma once

#include <string>

#include "engine/ui/clip_player.h"
#include "game/core/screens/screen_base.h"

class Button;
class Label;

class RateUsScreen : public ScreenBase {
public:
    Ref<ClipPlayer> screenAnimation;
    Ref<Button> rateButton, declineButton;
    Ref<Label> description;
    std::string androidLabel, iosLabel;

    void Show(float duration = -1, float delay = -1) override;
    void AcceptRequest();
    void RejectRequest();

private:
    void Start() override;
};
