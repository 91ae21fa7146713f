/*
 * Spawns each fighter on a list and checks its parts and the signs of its numbers against its
 * role, then kills the fixture's hero and enemy to see which of them a reset brings back. The
 * roles are told apart by template name: the hero, the bosses by their prefix, and the dummy.
 */
#include <gmock/gmock.h>

#include "content/characters/character_templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "fight_test.h"
#include "game/core/messages/level_messages.h"
#include "game/fights/tactics/player_ai.h"
#include "game/levels/processing/money_on_death.h"

namespace {

using CharactersTest = FightTest;

// What breaks a fight if the data gets it wrong: the direction of running and of knock-back, a hero that
// can come back, a body to fall, something to hit, and the boss's size on the whole character.
TEST_F(CharactersTest, EveryFighterIsBuiltReadyToFight) {
    const char* names[] = {"hero",          "enemy_meadow", "enemy_desert", "enemy_tundra", "enemy_harbour",
                           "enemy_volcano", "boss_meadow",  "boss_desert",  "boss_tundra",  "boss_harbour",
                           "boss_volcano",  "bonus_enemy",  "dummy"};
    for (const char* name : names) {
        PlayerController& fighter = Spawn(name, 20);
        RunFrames();
        const bool isHero = std::string_view(name) == "hero";
        EXPECT_EQ(fighter.isEnemy, !isHero) << name;
        // The sign of the speed is the direction of running: the hero's is above 2, the others'
        // below zero.
        EXPECT_EQ(fighter.moveSpeed > 2, isHero) << name;
        if (!isHero) {
            EXPECT_LT(fighter.moveSpeed, 0) << name;
            EXPECT_LT(fighter.damageMoveDistance, 0) << name;
            EXPECT_LT(fighter.critBlockDamageMoveDistance, 0) << name;
            EXPECT_NE(fighter.object->Get<MoneyOnDeath>(), nullptr) << name;
        }
        EXPECT_NE(fighter.ragdollPuppet.Get(), nullptr) << name;
        EXPECT_NE(fighter.critKillBody.Get(), nullptr) << name;
        EXPECT_TRUE(fighter.attachedCollider && fighter.attachedCollider->IsEnabled()) << name;
        // A boss is enlarged through its parent, so the fighter's own scale must stay 1.
        EXPECT_EQ(fighter.object->LocalScale(), Vec3(1)) << name;
        const bool isBoss = std::string_view(name).starts_with("boss_");
        EXPECT_EQ(fighter.object->Parent()->LocalScale().x > 1, isBoss) << name;
        EXPECT_EQ(fighter.object->Get<PlayerAI>() != nullptr, !isHero && std::string_view(name) != "dummy") << name;
        // The parent goes, and the whole character with it, before the next one is spawned.
        DestroyImmediately(fighter.object->Parent());
    }
    // An unknown name must throw and not yield an empty template.
    EXPECT_THROW(content::CharacterTemplate("enemy_moon"), std::out_of_range);
}

TEST_F(CharactersTest, TheHeroRisesAgainAndAnEnemyCorpseIsClearedAtTheReset) {
    // A Ref reads as null once its object is destroyed, where a plain pointer would be left
    // dangling.
    Ref<PlayerController> corpse = enemy;
    Hit(enemy, *hero, 1000);
    Hit(hero, *enemy, 1000);
    GameLevel::Publish(GameMessages::GameResetedNotification{});
    RunSeconds(0.1);
    EXPECT_EQ(corpse.Get(), nullptr);
    EXPECT_TRUE(hero->IsAlive());
    EXPECT_FALSE(hero->ragdollPuppet->IsDead());
}

}  // namespace
