// The perks tab: the board's page, its dots and arrows, the keys counter and the list of cards.
#pragma once

namespace content {

struct GameplayScene;

void BuildPerksScreen(GameplayScene& gameplay);

}  // namespace content
