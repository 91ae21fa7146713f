// The designer's level data: data/levels/ (generation, the first levels, the upgrade tables, the balance)
// and data/world/locations.json. Read and checked once a run, on first use.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/balance/balance_service.h"
#include "game/levels/balance/boss_template.h"
#include "game/levels/data/level_data.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/levels/world/background_preset.h"

namespace content {

struct VehicleKind {
    std::string model;
    float length = 2;
};

struct LaneData {
    float x = 0;
    float speed = 3;
};

// Cards that a generated level pays instead of its drawn ones, named as in the items' data.
struct PredefinedCards {
    int level = 0;
    std::vector<std::pair<std::string, int>> cards;  // archetype, count
};

struct LevelFiles {
    std::vector<PredefinedLevel> predefined;
    float completionRun = 1.6f;
    PlayerCharacteristicsProgression progression;
    BalanceService::BalanceData balance;
    int bossHealthOffset = 2;
    int bossAttackOffset = 2;
    int changeEveryLevel = 6;
    // The cloud's "enemies" block may retune them while the game runs.
    mutable std::deque<BossTemplateObject> bosses;
    std::deque<BackgroundPreset> locations;
    BackgroundPreset bonusLocation;
    std::vector<VehicleKind> vehicles;
    std::vector<LaneData> lanes;
    LevelGeneratorDesign generation;
    std::vector<PredefinedCards> predefinedCards;
};

const LevelFiles& Levels();
// A fighter of data/fights/characters.json that drops money when it dies: every enemy of a level.
Template<> EnemyTemplate(const std::string& character);
// Reads and checks them all, so that a fault shows at start.
void LoadLevelFiles();

}  // namespace content
