// The fight HUD's screen: the stage markers of the running level and the attack and block buttons.
#pragma once

#include "game/core/screens/screen_base.h"

class FightingControls;
class LevelProgressDisplay;

class FightingScreen : public ScreenBase {
public:
    Ref<LevelProgressDisplay> progressDisplay;
    Ref<FightingControls> fightingControls;

    void Init() override;
};
