// Heals the hero when a control in the scene uses it.
#pragma once

#include "game/fights/character/player_controller.h"

class Healthkit : public Component {
public:
    float healthAmount = 50;

    void Use() const {
        if (PlayerController* hero = PlayerController::player) hero->Heal(healthAmount);
    }
};
