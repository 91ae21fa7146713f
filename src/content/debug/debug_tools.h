// The bot, its start-up popup and the debug console's board tools.
#pragma once

namespace content {

struct GameplayScene;

// In the boot scene: the console's options, and the popup that asks whether the bot plays this run.
void BuildBootDebugTools();
// In the gameplay scene, after the screens: the bot and the buttons it may press.
void BuildDebugTools(GameplayScene& gameplay);

}  // namespace content
