/*
 * Damage requests are published on the bus here, and what comes back is checked three ways: the
 * result messages, the health reports and the fighters' own state. The fixture supplies a hero,
 * one enemy and the damage service, and it logs both kinds of message. Most tests first shape a
 * fighter through armour, evasion, a block, a cast, chancers or processors, then send a hit and
 * read the outcome at once. Time is run only where an animation, a push or a key press needs
 * frames to take effect.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "fight_test.h"
#include "game/fights/damage/damage_chancer.h"
#include "game/fights/damage/damage_processor.h"

namespace {

using DamagePipelineTest = FightTest;

// Armour takes a hit whole or not at all: against 10 armour a hit of 12 costs 12 health, not the 2
// left over, and the armour is gone as well.
TEST_F(DamagePipelineTest, ArmourHoldsWholeHitsOnlyAndEveryHitIsReported) {
    const struct {
        float armour, hit, armourAfter, healthLost;
    } cases[] = {{10, 8, 2, 0}, {10, 10, 0, 0}, {10, 12, 0, 12}, {0, 7, 0, 7}};
    for (const auto& [armour, hit, armourAfter, healthLost] : cases) {
        // The rounds share one enemy, so armour, health and log are set anew each time. The
        // numbers need a second modifier from the same owner to replace the first: added up, the
        // second round would start at 20 armour and end at 10 instead of 0.
        enemy->StartArmor.AddModifier(&listener, armour);
        enemy->SetStartHealth(100);
        ClearHeard();
        Hit(hero, *enemy, hit);
        EXPECT_FLOAT_EQ(enemy->Armor, armourAfter) << "armour " << armour << ", hit " << hit;
        EXPECT_FLOAT_EQ(enemy->Health, 100 - healthLost) << "armour " << armour << ", hit " << hit;
        // Fatal, because the report is indexed below. A hit held entirely by armour must still
        // give one of each message.
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(healthReports.size(), 1u);
        EXPECT_FLOAT_EQ(healthReports[0].CurrentArmor, armourAfter);
    }
}

TEST_F(DamagePipelineTest, HitsFromOrOnTheDeadOrTheMissingAreDropped) {
    Hit(nullptr, *enemy, 10);
    hero->Health = 0;
    Hit(hero, *enemy, 10);
    hero->Health = hero->MaxHealth();
    enemy->Kill();
    ClearHeard();
    Hit(hero, *enemy, 10);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(healthReports.empty());
}

TEST_F(DamagePipelineTest, AHitOfNothingIsReportedButLandsNothingAndChainsNothing) {
    auto& chancer = hero->object->Add<DamageChancer>();
    // With a chance of 1 a hit that landed would surely chain, so the single result below shows
    // that the zero hit never set the chancer off.
    chancer.chancerSettings = {.amount = 1, .chance = 1};
    hero->outDamageChancers.push_back(&chancer);
    Hit(hero, *enemy, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Amount, 0);
    EXPECT_EQ(results[0].ClampedAmount, 0);
    EXPECT_EQ(healthReports.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->Health, enemy->MaxHealth());
}

TEST_F(DamagePipelineTest, AnEvadedHitShowsNothingButTheDodgeAndABackgroundHitIsNeverEvaded) {
    // The ceiling is raised together with the modifier, so the chance really reaches 1 and each of
    // the five hits is dodged without luck.
    enemy->EvadeChance.maxValue = 1;
    enemy->EvadeChance.AddModifier(&listener, 1);
    for (int i = 0; i < 5; ++i) Hit(hero, *enemy, 10);
    EXPECT_TRUE(results.empty());
    EXPECT_NE(Scenes::FindObject("MissMarker"), nullptr);
    EXPECT_TRUE(enemy->playerAnimator->GetBool("Dodge"));
    EXPECT_FLOAT_EQ(enemy->Health, enemy->MaxHealth());

    // The evade chance is still 1 here; the flag alone gets this hit through.
    Hit(hero, *enemy, 10, DamageFlags::Background);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->Health, enemy->MaxHealth() - 10);
}

TEST_F(DamagePipelineTest, TheResultIsClampedToTheHealthLeftButTheBlowIsWhole) {
    enemy->SetStartHealth(20);
    Hit(hero, *enemy, 50);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FLOAT_EQ(results[0].Amount, 50);
    EXPECT_FLOAT_EQ(results[0].ClampedAmount, 20);
    EXPECT_EQ(enemy->Health, 0);
    EXPECT_EQ(enemyDeaths, 1);
}

TEST_F(DamagePipelineTest, AChainedHitIsMultipliedAgainAndNeverChainsFurther) {
    hero->OutDamageMultiplier.AddModifier(&listener, 1);  // the own share of 1 makes it 2
    auto& chancer = hero->object->Add<DamageChancer>();
    chancer.chancerSettings = {.amount = 0.5f, .chance = 1};
    chancer.damageType = DamageType::Electric;
    hero->outDamageChancers = {&chancer, &chancer};
    // Enough health to outlast all three hits of 20, since a hit on a dead enemy would be dropped.
    enemy->SetStartHealth(500);
    Hit(hero, *enemy, 10);
    // One hit and two chained ones, as the same chancer is listed twice. The first is 10 x 2 = 20;
    // each chained hit takes half of that, 10, and is doubled again to 20. Without the
    // IgnoreChancers flag, at a chance of 1, they would go on chaining.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FLOAT_EQ(results[0].Amount, 20);
    for (int i : {1, 2}) {
        EXPECT_FLOAT_EQ(results[i].Amount, 20);
        EXPECT_EQ(results[i].Type, DamageType::Electric);
        EXPECT_TRUE(HasFlag(results[i].Flags, DamageFlags::IgnoreChancers));
    }
}

TEST_F(DamagePipelineTest, ProcessorsOfTheDealerThenOfTheReceiverShapeTheHit) {
    auto& fire = hero->object->Add<DamageProcessorMultiplier>();  // x2 for fire
    auto& armour = enemy->object->Add<DamageProcessorTypeIndependent>();
    armour.damageMultiplier = 0.5f;
    hero->outDamageProcessorsList.push_back(&fire);
    enemy->damageProcessorsList.push_back(&armour);
    // Published directly because Hit takes no damage type. Fire gives 10 x 2 x 0.5 = 10, while
    // frost passes the dealer's multiplier untouched and gives 10 x 0.5 = 5.
    GameLevel::Publish(
        GameMessages::DamageRequest{.Dealer = hero, .Receiver = enemy, .Amount = 10, .Type = DamageType::Fire});
    GameLevel::Publish(
        GameMessages::DamageRequest{.Dealer = hero, .Receiver = enemy, .Amount = 10, .Type = DamageType::Frost});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FLOAT_EQ(results[0].Amount, 10);
    EXPECT_FLOAT_EQ(results[1].Amount, 5);
}

TEST_F(DamagePipelineTest, ABlockStopsTheBlowUnlessItIgnoresBlocks) {
    enemy->OnBlock(true);
    Hit(hero, *enemy, 10);
    EXPECT_FLOAT_EQ(enemy->Health, enemy->MaxHealth());
    EXPECT_EQ(results.size(), 1u);  // a blocked hit is still reported, so shields can break by it
    Hit(hero, *enemy, 10, DamageFlags::None, true);
    EXPECT_FLOAT_EQ(enemy->Health, enemy->MaxHealth() - 10);
}

TEST_F(DamagePipelineTest, TheHeroCastingTakesNothingWhileAnEnemyCastingTakesItAll) {
    for (PlayerController* caster : {hero, enemy}) {
        caster->Cast(1);
        // A few frames let the cast begin before the hit arrives. The hit ignores blocks, so only
        // the cast can account for the hero's unchanged health.
        RunFrames(3);
        Hit(caster == hero ? enemy : hero, *caster, 10, DamageFlags::None, true);
        EXPECT_FLOAT_EQ(caster->Health, caster->MaxHealth() - (caster == hero ? 0 : 10)) << caster->isEnemy;
        RunSeconds(2);
    }
}

TEST_F(DamagePipelineTest, KnockBackPushesTowardsSmallerZByTheKindOfHit) {
    // Its own AI could walk the enemy about and spoil the distances measured here.
    Calm(*enemy);
    const float start = enemy->object->Position().z;
    Hit(hero, *enemy, 1);
    RunSeconds(0.5);
    // An enemy's distances are negative, so it is pushed away from the hero.
    EXPECT_NEAR(enemy->object->Position().z, start - enemy->damageMoveDistance, 0.05f);
    // Measured from where the first push ended, so that the background hit has to add no movement
    // of its own.
    const float afterHit = enemy->object->Position().z;
    Hit(hero, *enemy, 1, DamageFlags::Background);
    RunSeconds(0.5);
    EXPECT_NEAR(enemy->object->Position().z, afterHit, 1e-3f);
}

TEST_F(DamagePipelineTest, TheKillKeyKillsEveryEnemyAndSparesTheHero) {
    PlayerController& second = Spawn("enemy_meadow", 6);
    RunFrames();
    Input::FeedKey('k');
    RunFrames();
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_FALSE(second.IsAlive());
    EXPECT_TRUE(hero->IsAlive());
    EXPECT_EQ(enemyDeaths, 2);
}

}  // namespace
