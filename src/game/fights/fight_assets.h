// The run's tactic and death assets, from data/fights/tactics.json and deaths.json.
#pragma once

#include <map>
#include <string_view>

#include "game/fights/deaths/player_death_behaviour.h"
#include "game/fights/tactics/enemy_assassin_behaviour.h"
#include "game/fights/tactics/enemy_default_behaviour.h"
#include "game/fights/tactics/enemy_guard_behaviour.h"

class FightAssets {
public:
    FightAssets();
    // The first call in a run loads and checks the files.
    static FightAssets& Get();

    // What SetupConfig changes here reaches the enemies that are built afterwards.
    EnemyDefaultBehaviour enemyDefault;
    // The default, slowed for the first level, where a new player is still reading the screen.
    EnemyDefaultBehaviour enemyTrainee;
    EnemyDefaultBehaviour bossDefault;
    EnemyGuardBehaviour enemyGuard;
    EnemyAssassinBehaviour enemyAssassin;
    EnemyAssassinBehaviour bossAssassin;

    // Never null: an unknown name throws. A tactic's name is that of its field.
    const EnemyBehaviour* Tactic(std::string_view name) const;
    // "hero", "enemy", "tornado" or "fatality".
    const PlayerDeathBehaviour* Death(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<PlayerDeathBehaviour>, std::less<>> deaths;
};

// Let other data files name one.
void ReadValue(const DataNode& node, const EnemyBehaviour*& tactic);
void ReadValue(const DataNode& node, const PlayerDeathBehaviour*& death);
