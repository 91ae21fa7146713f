// The services that the rest of the gameplay scene stands on: the bus, sound, and the screen's shape.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

void BuildCoreServices(GameplayScene& gameplay);
// What may cover every screen: the no-internet popup and the long-press ring.
void BuildCoreOverlays(GameplayScene& gameplay);
// In the boot scene, and kept from then on: the notice that the save can't be written.
void BuildSaveProblemNotice();

}  // namespace content
