#include "app/game_data.h"

#include "game/core/sound/sounds.h"

void LoadGameData() {
    Sounds::Common();

    // Fights.

    // Items.

    // Perks and skills.

    // Levels.

    // The world.

    // Rewards.
}
