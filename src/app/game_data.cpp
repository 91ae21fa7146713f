#include "app/game_data.h"

void LoadGameData() {
    // Sounds.

    // Fights.

    // Items.

    // Perks and skills.

    // Levels.

    // The world.

    // Rewards.
}
