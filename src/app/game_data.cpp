#include "app/game_data.h"

#include "engine/animation/animator_graph.h"
#include "engine/particles/effect.h"
#include "game/core/sound/sounds.h"

void LoadGameData() {
    Sounds::Common();
    Effect::LoadAll();
    Animations::LoadAll();

    // Fights.

    // Items.

    // Perks and skills.

    // Levels.

    // The world.

    // Rewards.
}
