// Two real fighters face each other three metres apart on an empty road, with the fight's services
// running. Everything they do goes through the bus, the animator, the weapons and the pipeline.
#pragma once

#include <vector>

#include "game/core/game_level.h"
#include "game/core/messages/fight_messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/weapons/item_weapon.h"
#include "support/engine_test.h"

class FightTest : public EngineTest {
protected:
    FightTest();

    PlayerController& Spawn(std::string_view name, float z);
    void StartFight(bool fighting = true);
    // A hit straight into the pipeline, as a skill or an effect sends one.
    void Hit(PlayerController* dealer, PlayerController& receiver, float amount, DamageFlags flags = DamageFlags::None,
             bool ignoreBlock = false);
    // A plain blade in the right hand, equipped as the board would.
    ItemWeapon& Arm(PlayerController& fighter, float damage = 10, int weaponType = 1);
    // Holds the enemy still, so that only the hero acts.
    void Calm(PlayerController& fighter);
    // Runs until the hero's attack has landed on the enemy, or the time is up.
    bool PressAttackUntilHit(double seconds = 3);

    // Ends the log of what was heard so far.
    void ClearHeard();

    Object listener;
    PlayerController* hero = nullptr;
    PlayerController* enemy = nullptr;
    std::vector<GameMessages::DamageResult> results;
    std::vector<CharacterHealthChanged> healthReports;
    std::vector<PlayerDamaging> heroWindows;
    std::vector<EnemyDamaging> enemyWindows;
    int enemyDeaths = 0;
    int heroDeaths = 0;
};
