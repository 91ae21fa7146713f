// The services that the rest of the gameplay scene stands on: the bus, sound, and the screen's shape.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

void BuildCoreServices(GameplayScene& gameplay);

}  // namespace content
