// Lootboxes, offline earnings, skins and the shop: their services and their screens.
#pragma once

#include "content/gameplay_scene.h"

namespace content {

void BuildRewards(GameplayScene& gameplay);
// Bakes the models of the hero's looks, which the skins screen holds from the start, ahead of the scene's building.
void BakeHeroLooks();

}  // namespace content
