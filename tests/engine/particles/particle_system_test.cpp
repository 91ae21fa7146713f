/*
 * Runs shipped effects in a scene and counts their particles, hits and lifetimes, then reads
 * faulty effect texts that must be refused. Particles are born and moved as frames run, so the
 * counts are taken after a run.
 */
#include "engine/base/data.h"
#include "engine/base/random.h"
#include "engine/particles/effects.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ASpawnedEffectRemovesItselfAndLeavesTheGamesRandomNumbersAlone) {
    Random::Seed(7);
    const float expected = Random::Value();
    // The same seed gives the same next number, so the last check fails if the effect drew even
    // once from the game's generator.
    Random::Seed(7);

    const Ref<ParticleSystem> explosion = SpawnEffect("explosion", Vec3(0));
    RunFrames(2);
    EXPECT_GT(explosion->ParticleCount(), 20);
    // The Ref turns false when its object is destroyed, so nothing here has to remove the effect.
    EXPECT_TRUE(RunUntil([&] { return !explosion; }, 2));
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(ParticleTest, StoppingLetsALoopDieAwayAndReactivatingRestartsIt) {
    GameObject& torch = GameObject::Create("Torch");
    ParticleSystem* fire = AttachEffect("fire", &torch);
    const ParticleSystem* unlit = AttachEffect("fire", &torch, Vec3(0), false);
    RunSeconds(3);
    EXPECT_EQ(unlit->ParticleCount(), 0);

    fire->Stop();
    RunFrames();
    // Stopping ends the births only; the flames already in the air live on and are gone a second
    // later.
    EXPECT_TRUE(fire->IsAlive());
    RunSeconds(1);
    EXPECT_FALSE(fire->IsAlive());

    torch.SetActive(false);
    torch.SetActive(true);
    // Switching on again starts the fire although Stop was called before.
    EXPECT_TRUE(fire->IsEmitting());
}

TEST_F(ParticleTest, EveryParticleOfAJetHitsOnceAndOnlyOnTheMaskedLayer) {
    const auto addWall = [](float z, int layer) {
        GameObject& wall = GameObject::Create("Wall");
        wall.layer = layer;
        wall.SetPosition({0, 0, z});
        wall.Add<BoxCollider>().size = {4, 4, 0.1f};
        return &wall;
    };
    // This wall stands nearer, on a layer outside the mask, so the jet must pass through it.
    addWall(1, 8);
    const GameObject* target = addWall(2, 9);

    ParticleSystem* jet = AttachEffect("flame_jet", nullptr);
    jet->collisionMask = LayerBit(9);
    size_t hits = 0;
    jet->OnCollision.Add(jet, [&](GameObject& struck, std::span<const Vec3> points) {
        EXPECT_EQ(&struck, target);
        // The wall is 0.1 thick around z = 2, so its near face lies at 1.95.
        EXPECT_NEAR(points.front().z, 1.95f, 0.02f);
        // One call can bring the points of several particles.
        hits += points.size();
    });
    RunSeconds(2);
    EXPECT_EQ(hits, static_cast<size_t>(jet->Duration() * jet->RateOverTime()));
}

TEST_F(ParticleTest, AWakeFollowsTheDistanceMovedButNotAJump) {
    ParticleSystem* wake = AttachEffect("fire_trail", nullptr);
    wake->SetRateOverDistance(5);
    wake->object->Translate({0, 0, 2});
    RunFrames();
    // Five per unit over 2 units gives 10.
    EXPECT_EQ(wake->ParticleCount(), 10);
    wake->object->Translate({0, 0, 100});
    RunFrames();
    // At the same rate a move of 100 would have added 500; it counts as a jump and adds none.
    EXPECT_EQ(wake->ParticleCount(), 10);
}

TEST_F(ParticleTest, TheShippedEffectsLoadAndFaultyOnesAreRefused) {
    Effect::LoadAll();
    // One fault per text: no emitters, a life of 0, a size range that falls, and no colours.
    for (const char* text : {R"({"emitters": []})", R"({"emitters": [{"sprite": "fx/dot", "life": 0}]})",
                             R"({"emitters": [{"sprite": "fx/dot", "size": [2, 1]}]})",
                             R"({"emitters": [{"sprite": "fx/dot", "colors": []}]})"})
        EXPECT_THROW(ReadDataText("effect", text, [](const DataNode& root) { root.As<Effect>(); }), DataError) << text;
}
