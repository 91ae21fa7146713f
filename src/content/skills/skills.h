// The skills' part of the gameplay scene: the service under the hero, the fight's skill button and
// the skills tab.
#pragma once

namespace content {

struct GameplayScene;

void BuildSkills(GameplayScene& gameplay);

}  // namespace content
