// The panel of fight buttons: it is there exactly while a fight is on.
#pragma once

#include "engine/scene/component.h"

namespace GameMessages {
struct FightingStateChange;
}

class FightingControls : public Component {
public:
    // Called once by the fight screen, which then switches the panel off.
    void Init();

private:
    void OnFightingStateChange(const GameMessages::FightingStateChange& change);
    void OnLevelFinished();
};
