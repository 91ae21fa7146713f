// The fight's services and the hero, in the gameplay scene.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

// Checks every fight file first, so that a fault in one stops the start with its name.
void BuildFights(GameplayScene& gameplay);

}  // namespace content
