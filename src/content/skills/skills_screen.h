// The skills tab: a card for each skill and the chosen one's description.
#pragma once

namespace content {

struct GameplayScene;

void BuildSkillsScreen(GameplayScene& gameplay);

}  // namespace content
