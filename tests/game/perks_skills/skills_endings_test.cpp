// Every skill in a real fight, ended by its target's death or by the level's: it strikes nobody else and
// nothing of it stays.
#include "engine/camera/target_group.h"
#include "engine/particles/beam.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/perks_skills/skills/behaviours/strike_skills.h"
#include "game/perks_skills/skills/behaviours/tornado_skill_behaviour.h"
#include "skills_fixture.h"

namespace {

class SkillEndingTest : public SkillsTest, public testing::WithParamInterface<int> {
protected:
    void Fire() {
        BootWithSkill(GetParam(), 2);
        StartFight();
        heroSpeed = Hero().Timescale.Value();
        heroDamage = Hero().OutDamageMultiplier.Value();
        Service().UseCurrentSkill();
        ASSERT_TRUE(Service().IsSkillUsing());
    }

    // Whatever was still in the air has settled and gone; a whirlwind that outlives the level blows
    // its time out first.
    void ExpectNothingStays() {
        RunSeconds(10);
        EXPECT_FALSE(Service().IsSkillUsing());
        EXPECT_FLOAT_EQ(Hero().Timescale.Value(), heroSpeed);
        EXPECT_FLOAT_EQ(Hero().OutDamageMultiplier.Value(), heroDamage);
        EXPECT_FALSE(Hero().OutDamageIgnoreBlock);
        EXPECT_FLOAT_EQ(Hero().object->LocalScale().x, 1);
        EXPECT_EQ(Scenes::Find<Beam>(Search::IncludeInactive), nullptr) << "the laser stayed";
        EXPECT_EQ(Scenes::Find<AsteroidAnimation>(Search::IncludeInactive), nullptr) << "the rock stayed";
        EXPECT_EQ(Scenes::Find<IcePrisonAnimation>(Search::IncludeInactive), nullptr) << "the ice stayed";
        EXPECT_EQ(Scenes::Find<TornadoAnimation>(Search::IncludeInactive), nullptr) << "the wind stayed";
    }

    float heroSpeed = 0;
    float heroDamage = 0;
};

// The foe it was cast on falls at once; the next one, which comes while the rock is still falling and
// the wind still blowing, takes nothing from it.
TEST_P(SkillEndingTest, WhenItsTargetDiesTheNextEnemyIsSpared) {
    Fire();
    Ref<PlayerController> first = PlayerController::enemy.Get();
    first->Kill();
    float taken = 0;
    Object listener;
    GameLevel::Subscribe<GameMessages::DamageResult>(&listener, [&](const GameMessages::DamageResult& hit) {
        if (hit.Receiver && hit.Receiver.Get() != first.Get() && hit.Receiver->isEnemy) taken += hit.Amount;
    });
    ASSERT_TRUE(RunUntil([&] { return PlayerController::enemy && PlayerController::enemy.Get() != first.Get(); }, 3));
    PlayerController& next = *PlayerController::enemy;
    const float speed = next.Timescale.Value();
    RunSeconds(1.2);
    EXPECT_EQ(taken, 0) << "the skill went on to the next enemy";
    EXPECT_TRUE(next.damageProcessorsList.empty());
    EXPECT_FLOAT_EQ(next.Timescale.Value(), speed);
    EXPECT_TRUE(next.attachedCollider->IsEnabled());
    ExpectNothingStays();
}

// The hero falls mid-skill and the level is lost: the foe stands free and the camera lets its body go.
TEST_P(SkillEndingTest, WhenTheLevelEndsTheFoeIsLetGo) {
    Fire();
    PlayerController& enemy = *PlayerController::enemy;
    enemy.SetStartHealth(100000);
    const GameObject* body = enemy.ragdollPuppet->Bodies().front()->object;
    RunSeconds(0.4);
    Hero().Kill();
    Drive("until text \"SECOND CHANCE\" 10\nwait 1\ntap ReviveCancelButton\nuntil text FAILED 20");
    ExpectNothingStays();
    EXPECT_FALSE(Find<CamerasBindings>().targetGroup->HasMember(body)) << "the camera still follows the body";
    if (PlayerController::enemy.Get() == &enemy) {
        EXPECT_TRUE(enemy.damageProcessorsList.empty());
        EXPECT_EQ(enemy.DamageMoveAmount, 1);
        EXPECT_TRUE(enemy.attachedCollider->IsEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(EverySkill, SkillEndingTest, testing::Range(0, 6));

}  // namespace
