// Lootboxes, offline earnings, skins and the shop: their services and their screens.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

void BuildRewards(GameplayScene& gameplay);

}  // namespace content
