// The game's screens: the menu with its top and bottom bars, the fight HUD, the result and the popups.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

void BuildScreens(GameplayScene& gameplay);

}  // namespace content
