// The hands, prompts and overlay that teach a new player the game.
#pragma once

namespace content {

struct GameplayScene;

// After the screens, whose controls the prompts point at.
void BuildTutorials(GameplayScene& gameplay);

}  // namespace content
