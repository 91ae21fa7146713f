// Turns an enemy record into a living enemy: the body, its arms, health and strength with the remote
// and difficulty factors, its tactic, death, look, money and perks.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class BalanceService;
class PlayerController;
class SeededRandom;
struct EnemyData;

class EnemyBuilder : public Component {
public:
    Ref<BalanceService> balanceService;

    // The only draws from the level's generator are the look's.
    PlayerController& BuildEnemy(const EnemyData& enemyData, SeededRandom& random) const;
    // Health and strength after the remote factors and the difficulty; health is at least 1.
    static float ScaledHealth(float health, float remoteFactor, float difficulty);
    static float ScaledStrength(float strength, float remoteFactor, float difficulty);
};

// Alternative parts switched together; one group of each set is shown.
struct SkinGroup {
    std::vector<Ref<GameObject>> groupObjects;
    void Activate(bool isActive) const;
};

class SkinRandomizer : public Component {
public:
    std::vector<SkinGroup> groups;   // bodies
    std::vector<SkinGroup> groups2;  // hats, hair and the like

    void Randomize(SeededRandom& random) const;
    void ForceSkin(SeededRandom& random, int skinIndex) const;
};
