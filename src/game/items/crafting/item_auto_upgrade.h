// The levels that a board item climbs by merging with its like.
#pragma once

#include <vector>

#include "engine/base/maths.h"

class ItemCraft;

struct UpgradeLevel {
    float damageBonusPercent = 0.3f;  // a fraction: damage is multiplied by 1 + this
    Color rimColor = kClear;
    float rimMin = 0.2f;
    float rimMax = 2;
    std::vector<Color> trailColors;
};

class ItemAutoUpgrade {
public:
    int LastLevel() const { return static_cast<int>(upgradeLevels.size()) - 1; }
    bool CanUpgrade(int currentLevel) const { return currentLevel < LastLevel(); }
    const UpgradeLevel& Get(int index) const { return upgradeLevels.at(index); }

    // Gives this one copy the level's rim light and trail.
    static void Apply(ItemCraft& item, const UpgradeLevel& upgradeLevel);

    std::vector<UpgradeLevel> upgradeLevels;
};
