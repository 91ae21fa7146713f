// The designer's lootboxes, from assets/data/lootboxes.json: the kinds, the slots and the gems that
// early levels pay so that every use of gems can be tried.
#pragma once

#include <vector>

#include "game/rewards/lootboxes/lootbox_object.h"

namespace content {

struct LootboxFiles {
    struct GemReward {
        int level = 0;
        int gems = 0;
    };

    int slots = 3;
    int boostSeconds = 7200;
    int boostCooldown = 30;
    int firstLootbox = 0;
    std::vector<GemReward> gemRewards;
    std::vector<LootboxObject> types;
};

// Loaded and checked once a run; a fault throws DataError naming the member.
const LootboxFiles& Lootboxes();

}  // namespace content
