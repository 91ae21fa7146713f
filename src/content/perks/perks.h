// The perks' part of the gameplay scene.
#pragma once

namespace content {

struct GameplayScene;

void BuildPerks(GameplayScene& gameplay);

}  // namespace content
