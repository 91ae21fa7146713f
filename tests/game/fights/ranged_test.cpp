/*
 * Runs ranged attacks against a passive enemy: a lone projectile, the drone's volleys and a
 * particle stream. Each test sets its weapon up, lets simulated time pass and then reads
 * `results`, the damage outcomes heard so far. Timing is judged on the game clock with a small
 * tolerance, because a hit can only land on a frame.
 */
#include <gmock/gmock.h>

#include "content/fights/fight_templates.h"
#include "engine/particles/particle_system.h"
#include "fight_test.h"
#include "game/fights/ranged/defend_drone.h"
#include "game/fights/ranged/particle_damage.h"
#include "game/fights/ranged/raycast_projectile.h"

namespace {

// The enemy is given 1000 health so that it outlives the hits: the drone's ten shots of 12 take
// only 120.
class RangedTest : public FightTest {
protected:
    RangedTest() {
        Calm(*enemy);
        enemy->SetStartHealth(1000);
    }
};

TEST_F(RangedTest, AShotHomesInOnTheChestAndLandsWhenItsFlightIsOver) {
    const Vec3 chest = enemy->chestBone->Position();
    // Three units short of the chest at speed 5 gives a flight of 3 / 5 = 0.6 s. The sidestep of
    // 0.4 stretches the straight distance only to about 3.03, which the tolerance of 0.05 s
    // absorbs.
    RaycastProjectile& shot = content::ProjectileTemplate("bullet").Instantiate(Vec3(0, chest.y, chest.z - 3));
    shot.speed = 5;
    shot.Setup(true, 10);
    const double fired = Time::Now();
    enemy->object->Translate({0.4f, 0, 0});  // a step aside does not save it
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 2));
    EXPECT_NEAR(Time::Now() - fired, 0.6, 0.05);
    EXPECT_FLOAT_EQ(results[0].Amount, 10);
    EXPECT_EQ(results[0].Dealer.Get(), hero);
}

TEST_F(RangedTest, AShotWithNobodyToHitIsGoneAtOnce) {
    DestroyImmediately(enemy->object->Parent());
    // Held by Ref because the shot is destroyed during the test: the Ref then reads as null, where
    // a plain reference would dangle.
    Ref<RaycastProjectile> shot = &content::ProjectileTemplate("arrow").Instantiate(Vec3(0, 1, 0));
    shot->Setup(true, 10);
    RunFrames(2);
    EXPECT_EQ(shot.Get(), nullptr);
    EXPECT_TRUE(results.empty());
}

TEST_F(RangedTest, TheDroneFiresVolleysWhileTheFightIsOnAndHoldsFireWithoutATarget) {
    hero->SetStrength(2);
    DefendDrone& drone = content::DroneTemplate().Instantiate(hero->object->Position() - Vec3(0, 0, 2));
    StartFight();
    drone.Activate(hero, {.IsFighting = true});
    std::vector<double> shots;
    GameLevel::Subscribe<GameMessages::DamageResult>(&listener, [&](const GameMessages::DamageResult& result) {
        if (result.Receiver.Get() == enemy) shots.push_back(Time::Now());
    });
    const double start = Time::Now();
    // Volleys of five begin 1 s and 6 s after the start and last about 0.4 s, so 6.6 s covers
    // exactly two of them.
    RunSeconds(6.6);
    ASSERT_EQ(shots.size(), 10u);
    EXPECT_NEAR(shots[0] - start, 1, 0.05);
    EXPECT_NEAR(shots[4] - shots[0], 0.4, 4 * kFrame + 0.01);  // each shot waits for its frame
    EXPECT_NEAR(shots[5] - shots[0], 5, 0.05);
    for (const auto& result : results) EXPECT_FLOAT_EQ(result.Amount, 12);

    // A fight that stops mid-volley stops it; with no enemy at all the drone only hovers.
    StartFight(false);
    DestroyImmediately(enemy->object->Parent());
    StartFight();
    ClearHeard();
    // Longer than the 1 s that the drone took to open fire above, so silence here is not just the
    // opening delay.
    RunSeconds(3);
    EXPECT_TRUE(results.empty());
}

TEST_F(RangedTest, AStreamHitsOncePerReportHoweverManyParticlesTouch) {
    GameObject& muzzle = hero->object->AddChild("Muzzle", {0, 1, 0.3f});
    ParticleDamage& stream = content::AddParticleStream(muzzle, "flame");
    stream.isPlayerWeapon = true;
    stream.CurrentDamage = 4;
    RunFrames();
    const Vec3 points[] = {Vec3(0, 1, 2.7f), Vec3(0, 1.1f, 2.8f), Vec3(0, 0.9f, 2.7f)};
    // Three contact points in one report and one in the next must give two hits, not four.
    stream.collisionParticles->OnCollision(*enemy->object, points);
    stream.collisionParticles->OnCollision(*enemy->object, std::span<const Vec3>(points, 1));
    // The first hit also sets the enemy burning, which adds a hit of its own.
    std::erase_if(results, [](const auto& result) { return result.Amount != 4; });
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Type, DamageType::Fire);
    EXPECT_TRUE(HasFlag(results[0].Flags, DamageFlags::Background));
    EXPECT_EQ(results[0].Point, points[0]);
    EXPECT_FLOAT_EQ(stream.GetEffectDamage(DamageType::Fire), 14);
    EXPECT_FLOAT_EQ(stream.GetEffectDamage(DamageType::All), 0);
}

}  // namespace
