#include "app/game_data.h"

#include "content/levels/level_files.h"
#include "engine/particles/effect.h"
#include "game/core/sound/sounds.h"

void LoadGameData() {
    Sounds::Common();
    Effect::LoadAll();

    // Fights.

    // Items.

    // Perks and skills.

    // Levels.
    content::LoadLevelFiles();

    // The world.

    // Rewards.
}
