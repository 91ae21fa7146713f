// The merge board and the services around it: the recipe book, the item factory, the drop of a fallen
// enemy's items, the first-use marks and the hero's equipping.
#pragma once

namespace content {

struct GameplayScene;

// Hangs the board in the lower half of the main camera's view when there is one.
void BuildBoard(GameplayScene& gameplay);

}  // namespace content
