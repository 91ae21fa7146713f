// The skills tab's showcase, in the real menu: a dummy walks up, takes the chosen skill again and
// again, and nothing of it stays once the tab closes or the skill changes.
#include "engine/camera/virtual_camera.h"
#include "engine/particles/beam.h"
#include "engine/physics/ragdoll.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "game/core/profile/profile.h"
#include "game/fights/character/player_controller.h"
#include "game/perks_skills/skills/behaviours/strike_skills.h"
#include "game/perks_skills/skills/behaviours/tornado_skill_behaviour.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/ui/screens/ui_service.h"
#include "support/game_test.h"

namespace {

// Every skill unlocked, the one given chosen, and the lesson on them learnt.
void SaveSkills(int selected) {
    Prefs::SetInt("CurrentLv", 20);
    Profile::SkillsTutorialFinished.Set(true);
    Prefs::SetString("Skills", fmt::format(R"({{"currentSkillIndex":{},"levels":{{"Rage":1,"Super Speed":1,)"
                                           R"("Eye Laser":1,"Asteroid":1,"Tornado":1,"Ice Prison":1}}}})",
                                           selected));
}

class SkillsShowcaseTest : public GameTest {
protected:
    PlayerSkillService& Service() { return Find<PlayerSkillService>(); }
    AbilitiesScreen& Screen() { return Find<AbilitiesScreen>(); }
    PlayerController& Hero() { return *Service().player; }

    void Open(int selected) {
        Boot([selected] { SaveSkills(selected); });
        Service().OnSkillStarted.Add(&listener, [this] { ++started; });
        heroSpeed = Hero().Timescale.Value();
        // The menu takes a moment to settle before the tabs answer.
        Drive("wait 1\ntap SkillsTab\nwait 0.1");
        dummy = Screen().ShowcaseEnemy();
        ASSERT_TRUE(dummy) << "no dummy came";
        dummySpeed = dummy->Timescale.Value();
    }

    // Closed, and given the time that the dummy takes to go: the menu is as it was.
    void ExpectAllGoneAfterClosing() {
        Drive("tap SkillsTab\nwait 2");
        EXPECT_FALSE(dummy) << "the dummy stayed";
        EXPECT_FALSE(PlayerController::enemy) << "the menu still has an enemy";
        EXPECT_TRUE(Hero().applyRootMotion);
        EXPECT_EQ(Screen().screenCam->priority, 0);
        EXPECT_FALSE(Service().IsSkillUsing());
        EXPECT_FLOAT_EQ(Hero().object->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(Hero().Timescale.Value(), heroSpeed);
        EXPECT_FALSE(Hero().OutDamageIgnoreBlock);
        const int before = started;
        // What is still in the air settles and goes.
        RunSeconds(5);
        EXPECT_EQ(started, before) << "the showcase plays on behind the menu";
        EXPECT_EQ(Scenes::Find<Beam>(Search::IncludeInactive), nullptr) << "the laser stayed";
        EXPECT_EQ(Scenes::Find<AsteroidAnimation>(Search::IncludeInactive), nullptr) << "the rock stayed";
        EXPECT_EQ(Scenes::Find<IcePrisonAnimation>(Search::IncludeInactive), nullptr) << "the ice stayed";
        EXPECT_EQ(Scenes::Find<TornadoAnimation>(Search::IncludeInactive), nullptr) << "the wind stayed";
    }

    Object listener;
    Ref<PlayerController> dummy;
    float heroSpeed = 0;
    float dummySpeed = 0;
    int started = 0;
};

TEST_F(SkillsShowcaseTest, TheDummyComesUpAndTakesTheSkillAgainAndAgainAndANewChoiceAtOnce) {
    Open(0);
    EXPECT_EQ(PlayerController::enemy.Get(), dummy.Get()) << "skills aim at the current enemy";
    EXPECT_FALSE(Hero().applyRootMotion);
    EXPECT_EQ(Screen().screenCam->priority, 100);
    EXPECT_EQ(started, 0) << "played before the dummy stood";
    ASSERT_TRUE(RunUntil([&] { return started == 1; }, 4));
    const float heroZ = Hero().object->Position().z;
    EXPECT_LE(dummy->object->Position().z - heroZ, Screen().enemyStopDistance + 0.1f);
    EXPECT_GT(dummy->object->Position().z - heroZ, 1) << "the dummy walked into the hero";
    // The dummy stops as an enemy would, but this is no fight: no bar over the tab.
    EXPECT_EQ(AlphaGroup::Of(*Find<UiService>().healthBarsRoot->object).alpha, 0) << "the hero's bar came in";
    // Rage runs its time, then a pause, then again.
    ASSERT_TRUE(RunUntil([&] { return !Service().IsSkillUsing(); }, 8));
    RunSeconds(0.5);
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(RunUntil([&] { return started == 2; }, 1));
    EXPECT_NEAR(Hero().object->Position().z, heroZ, 1e-3) << "the hero left his place";

    // Another skill plays at once.
    Drive("tap SkillCard1");
    EXPECT_EQ(started, 3);
    EXPECT_TRUE(Service().IsSkillUsing());
    EXPECT_FALSE(Hero().OutDamageIgnoreBlock) << "the rage outlived its choice";
    ExpectAllGoneAfterClosing();
}

// For each skill: closed at its height, or switched while it runs and then closed.
class SkillShowcaseEndingTest : public SkillsShowcaseTest, public testing::WithParamInterface<int> {};

TEST_P(SkillShowcaseEndingTest, ClosingTheTabLeavesNothingBehind) {
    Open(GetParam());
    ASSERT_TRUE(RunUntil([&] { return started == 1; }, 4));
    RunSeconds(0.6);
    ExpectAllGoneAfterClosing();
}

TEST_P(SkillShowcaseEndingTest, SwitchingSkillJustAfterTheCastLeavesNothingBehind) {
    Open(GetParam());
    ASSERT_TRUE(RunUntil([&] { return started == 1; }, 4));
    // Within the moment before the ice closes, or the rock lands.
    RunSeconds(0.15);
    Drive(fmt::format("tap SkillCard{}", (GetParam() + 1) % 6));
    EXPECT_EQ(started, 2);
    // The old skill let go of the dummy; the new one has not frozen it yet.
    EXPECT_TRUE(dummy->damageProcessorsList.empty());
    const int next = (GetParam() + 1) % 6;
    if (next != 1) {
        EXPECT_FLOAT_EQ(dummy->Timescale.Value(), dummySpeed);
    }
    if (next != 4) {
        EXPECT_FALSE(dummy->ragdollPuppet->IsDead()) << "the whirlwind kept its body";
    }
    ExpectAllGoneAfterClosing();
}

INSTANTIATE_TEST_SUITE_P(EverySkill, SkillShowcaseEndingTest, testing::Range(0, 6));

}  // namespace

namespace {

TEST_F(SkillsShowcaseTest, WithNoSkillChosenTheDummyStillComesButNothingPlays) {
    Open(-1);
    RunSeconds(3);
    EXPECT_EQ(started, 0);
    EXPECT_NE(Drive("look").find("\"ABILITIES\""), std::string::npos);
    ExpectAllGoneAfterClosing();
}

}  // namespace

namespace {

// Skills chosen one after another at any moment of their play: each lets go of the dummy as the next
// takes it, and nothing is left once the tab closes.
TEST_F(SkillsShowcaseTest, ChoosingSkillAfterSkillAtAnyMomentLeavesNothingBehind) {
    Open(0);
    ASSERT_TRUE(RunUntil([&] { return started == 1; }, 4));
    for (int i = 1; i <= 36; ++i) {
        Drive(fmt::format("tap SkillCard{}", i % 6));
        RunSeconds(0.05 * (i % 7 + 1));
    }
    EXPECT_TRUE(dummy->IsAlive());
    ExpectAllGoneAfterClosing();
    EXPECT_NE(Drive("stats").find("\"errors\":0"), std::string::npos) << "something failed on the way";
}

}  // namespace
