// The road and what runs a level on it: the world, the level services and stages, the chest, the money,
// the finishing moves and the bonus offer.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

// The strip of scenery, the traffic, the sun and moon, and the fade between locations.
void BuildWorld(GameplayScene& gameplay);
// Everything that starts, runs and ends a level.
void BuildLevels(GameplayScene& gameplay);
// Once the screens exist: the bonus level's button goes under the main menu, which hides it during a level.
void AttachLevelsToScreens(GameplayScene& gameplay);

}  // namespace content
