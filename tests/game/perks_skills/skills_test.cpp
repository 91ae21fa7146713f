#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/target_group.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/tactics/player_ai.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/crafting/receipt_object.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/skills/behaviours/eye_laser_skill_behaviour.h"
#include "game/perks_skills/skills/behaviours/rage_skill_behaviour.h"
#include "game/perks_skills/skills/behaviours/strike_skills.h"
#include "game/perks_skills/skills/behaviours/super_speed_skill_behaviour.h"
#include "game/perks_skills/skills/behaviours/tornado_skill_behaviour.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/perks_skills/skills/ui/player_skill_ui.h"
#include "game/perks_skills/skills/ui/skill_tab_interaction_checker.h"
#include "game/ui/popups/settings_screen.h"
#include "skills_fixture.h"
#include "support/game_test.h"

namespace {

TEST_F(SkillsTest, SavedChoicesAndLevelsAreReadSafelyWhateverTheSaveHolds) {
    Boot([] {
        // An older save: a choice and a level under their own keys, the level beyond the table.
        Prefs::SetInt(PlayerSkillService::kCurrentSkillIndexKey, 1);
        Prefs::SetInt("Super Speed_lvl", 40);
        Prefs::SetInt("Rage_lvl", 0);
    });
    EXPECT_EQ(Service().CurrentPlayerSkillIndex(), 1);
    EXPECT_EQ(Skill(1).CurrentLevel(), Skill(1).MaxLevel());
    ASSERT_NE(Service().CurrentSkillBehaviour(), nullptr);
    EXPECT_EQ(Service().CurrentSkillBehaviour()->Level, Skill(1).MaxLevel() - 1);
    EXPECT_TRUE(Skill(1).IsMaxLevel());

    EXPECT_THROW(Service().SetCurrentPlayerSkillIndex(0), GameExceptions::PlayerSkillCannotBeUsed);
    EXPECT_EQ(Service().CurrentPlayerSkillIndex(), 1);
    // Clearing the record's choice falls back on the older key.
    Service().SetCurrentPlayerSkillIndex(-1);
    EXPECT_EQ(Service().CurrentPlayerSkillIndex(), 1);

    // A choice saved for a skill that is locked now means none.
    Boot([] { Prefs::SetString("Skills", R"({"currentSkillIndex":0,"levels":{"Rage":0}})"); });
    EXPECT_FALSE(Service().AnySkillSelected());
    EXPECT_EQ(Service().CurrentSkillBehaviour(), nullptr);
}

TEST_F(SkillsTest, DamageChargesTheSkillWhichTheButtonFiresAndWhichLeavesNothingBehind) {
    BootAtLevel(11);  // the skills tab is open, and the level starts with a fight
    GiveCards(0, 2);
    Drive(
        "wait 1\ntap SkillsTab\nwait 0.3\ntap SkillCard0\nwait 0.3\ntap SkillCard0\nwait 0.3\ntap SkillsTab\nwait 0.3");
    ASSERT_EQ(Skill(0).CurrentLevel(), 1);
    ASSERT_EQ(Service().CurrentPlayerSkill(), &Skill(0));
    EXPECT_TRUE(Service().FirstSkillCharging());

    StartFight();
    const float baseDamage = Hero().OutDamageMultiplier.Value();
    // The first charge runs 2.9 times as fast: a third of a health bar is almost all of it.
    Hurt(0.3f);
    EXPECT_NEAR(Service().CurrentCharge(), 0.3f * 0.33f * 2.9f, 1e-4);
    EXPECT_FALSE(Service().IsCharged());
    // The hero's own wounds never charge.
    GameLevel::Publish(GameMessages::DamageResult{.Receiver = &Hero(), .ClampedAmount = 1000});
    EXPECT_NEAR(Service().CurrentCharge(), 0.3f * 0.33f * 2.9f, 1e-4);
    Hurt(0.8f);
    ASSERT_TRUE(Service().IsCharged());
    EXPECT_FALSE(Service().FirstSkillCharging());

    // The hero's own moves go on through the cast: only his growth is the skill's to stop.
    bool heroMoveDone = false;
    Tweens::DelayedCallInGameTime(Hero().object, 0.5f, [&] { heroMoveDone = true; });
    Drive("tap SkillButton");
    EXPECT_EQ(Service().CurrentCharge(), 0);
    EXPECT_TRUE(Service().IsSkillUsing());
    EXPECT_FLOAT_EQ(Hero().OutDamageMultiplier.Value(), baseDamage + 1.0f);
    EXPECT_TRUE(Hero().OutDamageIgnoreBlock);
    // No charge while it runs, even from its own blows.
    Hurt(0.5f);
    EXPECT_EQ(Service().CurrentCharge(), 0);
    RunSeconds(0.8);
    EXPECT_TRUE(heroMoveDone);
    EXPECT_GT(Hero().object->LocalScale().x, 1.1f);

    RunSeconds(3.7);
    EXPECT_FALSE(Service().IsSkillUsing());
    EXPECT_FLOAT_EQ(Hero().OutDamageMultiplier.Value(), baseDamage);
    EXPECT_FALSE(Hero().OutDamageIgnoreBlock);
    EXPECT_TRUE(RunUntil([&] { return Hero().object->LocalScale().x == 1.0f; }, 2));

    // Fired again, the enemy's death stops it.
    // Now a whole bar gives a third of a charge.
    for (int i = 0; i < 3; ++i) Hurt(1);
    EXPECT_FALSE(Service().IsCharged());
    Hurt(1);
    ASSERT_TRUE(Service().IsCharged());
    Drive("tap SkillButton");
    ASSERT_TRUE(Service().IsSkillUsing());
    PlayerController::enemy->Kill();
    RunFrames(2);
    EXPECT_FALSE(Service().IsSkillUsing());
    EXPECT_FLOAT_EQ(Hero().OutDamageMultiplier.Value(), baseDamage);
}

TEST_F(SkillsTest, SuperSpeedQuickensTheHeroAndSlowsTheEnemyUntilItEnds) {
    BootWithSkill(1, 3);
    auto& speed = CurrentBehaviour<SuperSpeedSkillBehaviour>();
    EXPECT_EQ(speed.Level, 2);
    StartFight();
    PlayerController& enemy = *PlayerController::enemy;
    const float hero = Hero().Timescale.Value(), foe = enemy.Timescale.Value();
    Service().UseCurrentSkill();
    EXPECT_FLOAT_EQ(Hero().Timescale.Value(), hero + 1.2f);
    EXPECT_FLOAT_EQ(enemy.Timescale.Value(), foe - 0.6f);
    RunSeconds(5.5);
    EXPECT_FALSE(speed.IsActive());
    EXPECT_FLOAT_EQ(Hero().Timescale.Value(), hero);
    EXPECT_FLOAT_EQ(enemy.Timescale.Value(), foe);
}

TEST_F(SkillsTest, TheIcePrisonHoldsItsFoeAndLetsItGoOnEveryEnding) {
    BootWithSkill(5, 3);
    auto& prisonSkill = CurrentBehaviour<IcePrisonSkillBehaviour>();
    StartFight();
    PlayerController& enemy = *PlayerController::enemy;
    enemy.SetStartHealth(5000);
    // A plain blow of the hero's, as the damage pipeline reports it.
    const auto blow = [&] {
        const HitLog plainHits(enemy,
                               [](const GameMessages::DamageResult& hit) { return hit.Flags == DamageFlags::None; });
        GameLevel::Publish(
            GameMessages::DamageRequest{.Dealer = &Hero(), .Receiver = &enemy, .Amount = 10, .IgnoreBlock = true});
        return plainHits.Total();
    };
    const float plain = blow();
    ASSERT_GT(plain, 0);
    const float speed = enemy.Timescale.Value(), health = enemy.Health;
    Service().UseCurrentSkill();
    ASSERT_NE(prisonSkill.Prison(), nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(prisonSkill.Prison()->Frozen());
    EXPECT_NEAR(blow(), plain * 2, 1e-3) << "the ice does not double the hero's blows";
    const MeshRenderer& look = *enemy.object->GetInChildren<MeshRenderer>();
    EXPECT_GT(look.material.flash.a, 0) << "the foe does not look frozen";
    EXPECT_FLOAT_EQ(enemy.Timescale.Value(), speed - 1);
    EXPECT_EQ(enemy.damageProcessorsList.size(), 1u);
    // Held fast: it neither fights nor is knocked back.
    EXPECT_EQ(enemy.DamageMoveAmount, 0);
    EXPECT_FALSE(enemy.object->GetInChildren<PlayerAI>(Search::IncludeInactive)->IsEnabled());
    RunSeconds(1);
    EXPECT_LT(enemy.Health, health) << "the frost bit nothing";
    RunSeconds(2.5);
    EXPECT_EQ(prisonSkill.Prison(), nullptr);
    EXPECT_FLOAT_EQ(enemy.Timescale.Value(), speed);
    EXPECT_TRUE(enemy.damageProcessorsList.empty());
    EXPECT_EQ(enemy.DamageMoveAmount, 1);
    EXPECT_TRUE(enemy.object->GetInChildren<PlayerAI>(Search::IncludeInactive)->IsEnabled());
    EXPECT_EQ(look.material.flash.a, 0) << "the foe stays pale";

    // Choosing another skill before the ice closes: the freeze never comes, nothing stays behind.
    Service().UseCurrentSkill();
    Service().SetCurrentPlayerSkillIndex(-1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(enemy.Timescale.Value(), speed);
    EXPECT_TRUE(enemy.damageProcessorsList.empty());
}

TEST_F(SkillsTest, TheAsteroidFallsOnlyOnTheFoeItWasCalledOn) {
    BootWithSkill(3, 1);
    StartFight();
    const HitLog strikes(*PlayerController::enemy, IsSkillStrike);
    Service().UseCurrentSkill();
    EXPECT_TRUE(Service().IsSkillUsing());
    // The rock roars louder as it falls, and falls silent as it lands.
    auto* asteroid = Scenes::Find<AsteroidAnimation>();
    ASSERT_NE(asteroid, nullptr);
    Ref<AudioSource> flight = asteroid->object->Get<AudioSource>();
    ASSERT_TRUE(flight && flight->clip);
    EXPECT_EQ(flight->clip->name, "asteroid_loop");
    std::vector<float> volumes;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!flight) return true;
            if (flight->IsPlaying()) volumes.push_back(flight->volume);
            return false;
        },
        3));
    ASSERT_GE(volumes.size(), 3u) << "the flight was not heard";
    EXPECT_TRUE(std::ranges::is_sorted(volumes)) << "the roar faded as the rock came nearer";
    EXPECT_GT(volumes.back(), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return !Service().IsSkillUsing(); }, 3));
    ASSERT_FALSE(strikes.amounts.empty()) << "the rock never landed";
    EXPECT_GE(strikes.amounts.back(), 60);
}

// The rock's roar and the wind are heard at their sound's own volume shaped by their curve, for as long
// as the skill lasts; a paused fight silences them, and they come back as play goes on.
TEST_F(SkillsTest, TheSkillsRoarIsHeardThroughoutButNotWhileTheFightIsPaused) {
    for (const auto& [index, loop] : {std::pair{3, "asteroid_loop"}, {4, "tornado_loop"}}) {
        BootWithSkill(index, 1);
        StartFight();
        PlayerController::enemy->SetStartHealth(5000);  // outlives the wind
        Service().UseCurrentSkill();
        RunFrames(1);
        Ref<AudioSource> roar;
        for (AudioSource* source : Scenes::FindAll<AudioSource>())
            if (source->clip && source->clip->name == loop) roar = source;
        ASSERT_TRUE(roar) << loop;
        const float full = Sounds::Get(loop)->volume;
        const auto heardFor = [&](double seconds) {
            float loudest = 0;
            int silent = 0;
            (void)RunUntil(
                [&] {
                    // The rock goes as it lands; the wind's object outlives it a while.
                    if (!roar || !(Scenes::Find<AsteroidAnimation>() || Scenes::Find<TornadoAnimation>())) return true;
                    if (!roar->IsPlaying()) ++silent;
                    loudest = std::max(loudest, roar->volume);
                    return false;
                },
                seconds);
            EXPECT_EQ(silent, 0) << loop << " fell silent";
            return loudest;
        };
        EXPECT_GT(heardFor(0.3), 0.3f * full) << loop;

        auto& pause = Find<LightPauseScreen>();
        pause.Show();
        RunFrames(2);
        ASSERT_TRUE(roar) << loop;
        EXPECT_EQ(roar->volume, 0) << loop << " is heard through the pause";
        RunSeconds(1);
        EXPECT_EQ(roar->volume, 0) << loop;
        pause.Hide();
        RunFrames(2);
        ASSERT_TRUE(roar) << loop;
        EXPECT_GT(roar->volume, 0) << loop << " did not come back with the fight";
        const float loudest = heardFor(8);
        EXPECT_LE(loudest, full + 1e-4f) << loop;
        EXPECT_GT(loudest, 0.95f * full) << loop;
        EXPECT_FALSE(roar && roar->IsPlaying()) << loop << " blows on after the skill";
    }
}

TEST_F(SkillsTest, TheEyeLaserBurnsItsFoeOnceAndNeedsOne) {
    BootWithSkill(2, 3);
    auto& laser = CurrentBehaviour<EyeLaserSkillBehaviour>();
    StartFight();
    const HitLog burns(*PlayerController::enemy, IsSkillStrike);
    Service().UseCurrentSkill();
    EXPECT_TRUE(laser.IsActive());
    ASSERT_TRUE(RunUntil([&] { return !laser.IsActive(); }, 3));
    ASSERT_EQ(burns.amounts.size(), 1u);
    EXPECT_GE(burns.amounts[0], 90);
    EXPECT_EQ(Scenes::FindObject("EyeLaser"), nullptr) << "the beam stayed";
}

class TornadoTest : public SkillsTest {
protected:
    TornadoSkillBehaviour& Skill() {
        auto* tornado = dynamic_cast<TornadoSkillBehaviour*>(Service().CurrentSkillBehaviour());
        EXPECT_NE(tornado, nullptr);
        return *tornado;
    }
    TargetGroup& CameraGroup() { return *Find<CamerasBindings>().targetGroup; }
    // The foe stands, fights and is framed as before the wind took it.
    void ExpectLetGo(PlayerController& enemy, const PlayerDeathBehaviour* death, const GameObject* body) {
        EXPECT_FALSE(enemy.ragdollPuppet->IsDead());
        EXPECT_TRUE(enemy.attachedCollider->IsEnabled());
        EXPECT_TRUE(enemy.object->GetInChildren<PlayerAI>(Search::IncludeInactive)->IsEnabled());
        EXPECT_EQ(enemy.playerDeathBehaviour, death);
        EXPECT_FALSE(CameraGroup().HasMember(body)) << "the camera still follows the body";
        EXPECT_EQ(enemy.ragdollPuppet->Bodies().front()->drag, 0);
    }
};

TEST_F(TornadoTest, ItLiftsAndGrindsItsFoeThenSetsItDownOnEveryEnding) {
    BootWithSkill(4, 2);
    StartFight();
    PlayerController& enemy = *PlayerController::enemy;
    enemy.SetStartHealth(5000);  // outlives two tornadoes
    const PlayerDeathBehaviour* death = enemy.playerDeathBehaviour;
    RigidBody& hips = *enemy.ragdollPuppet->Bodies().front();
    const Vec3 start = enemy.object->Position();
    const HitLog grinding(enemy,
                          [](const GameMessages::DamageResult& hit) { return hit.Flags == DamageFlags::Background; });

    Service().UseCurrentSkill();
    ASSERT_NE(Skill().Tornado(), nullptr);
    EXPECT_TRUE(Service().IsSkillUsing());
    EXPECT_TRUE(enemy.ragdollPuppet->IsDead());
    EXPECT_FALSE(enemy.attachedCollider->IsEnabled());
    RunFrames(1);
    EXPECT_TRUE(CameraGroup().HasMember(hips.object));
    float highest = 0, widest = 0;
    (void)RunUntil(
        [&] {
            const Vec3 at = hips.object->Position() - start;
            highest = std::max(highest, at.y);
            widest = std::max(widest, glm::length(Vec2(at.x, at.z)));
            return false;
        },
        2.5);
    EXPECT_GT(highest, 1.0f) << "the wind never lifted the body";
    EXPECT_LT(widest, 1.6f) << "the wind flung the body out of itself";
    // 20 a second of game time, a tenth more for each point of strength; the fight's clock runs slow.
    EXPECT_GT(grinding.Total(), 1.5f * Hero().WithStrength(20));
    EXPECT_LT(grinding.Total(), 2.6f * Hero().WithStrength(20));

    ASSERT_TRUE(RunUntil([&] { return !Service().IsSkillUsing(); }, 6));
    EXPECT_EQ(Skill().Tornado(), nullptr) << "the wind blows on";
    ExpectLetGo(enemy, death, hips.object);
    EXPECT_NEAR(enemy.object->Position().x, start.x, 1e-3);
    RunSeconds(5.5);
    EXPECT_EQ(Scenes::FindObject("Whirlwind"), nullptr) << "the wind stayed";

    // Choosing another skill mid-way sets the foe down at once.
    Service().UseCurrentSkill();
    RunSeconds(1);
    Service().SetCurrentPlayerSkillIndex(-1);
    RunFrames(2);
    ExpectLetGo(enemy, death, hips.object);
    EXPECT_EQ(Scenes::FindObject("Whirlwind"), nullptr);
}

TEST_F(TornadoTest, AFoeThatDiesInTheWindFallsAndNothingStays) {
    BootWithSkill(4, 1);
    StartFight();
    Ref<PlayerController> enemy = PlayerController::enemy.Get();
    const GameObject* body = enemy->ragdollPuppet->Bodies().front()->object;
    Service().UseCurrentSkill();
    RunSeconds(1);
    enemy->Kill();
    RunFrames(2);
    EXPECT_FALSE(Service().IsSkillUsing());
    if (enemy) {
        EXPECT_TRUE(enemy->ragdollPuppet->IsDead()) << "a corpse stood up again";
    }
    ASSERT_TRUE(RunUntil([&] { return !CameraGroup().HasMember(body) && !Scenes::FindObject("Whirlwind"); }, 10));
}

// The fight's skill button, read as the player sees it.
class SkillButtonTest : public SkillsTest {
protected:
    PlayerSkillUI& Ui() { return Find<PlayerSkillUI>(); }
    Button& Face() { return *Ui().useSkillButton; }
    float FaceScale() { return Face().object->LocalScale().x; }
    float Fill() { return Ui().progressFill->fillAmount; }
};

TEST_F(SkillButtonTest, ItFillsWakesWhenChargedAndAnswersEachEventWithItsClip) {
    BootWithSkill(0, 1);
    StartFight();
    ASSERT_TRUE(Face().object->IsActiveInHierarchy());
    EXPECT_FALSE(Face().IsInteractable());
    Hurt(0.2f);
    EXPECT_NEAR(Fill(), 0.2f * 0.33f * 2.9f, 1e-4);
    EXPECT_FALSE(Face().IsInteractable());
    EXPECT_FALSE(Ui().chargedGlow->IsActiveInHierarchy());

    // Full exactly when it can be pressed; the face jumps.
    Hurt(1);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_TRUE(Face().IsInteractable());
    EXPECT_TRUE(Ui().chargedGlow->IsActiveInHierarchy());
    RunSeconds(0.16);
    EXPECT_GT(FaceScale(), 1.15f);

    // Fired: it squashes, empties and sleeps.
    Drive("tap SkillButton");
    RunSeconds(0.08);
    EXPECT_LT(FaceScale(), 0.85f);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FALSE(Face().IsInteractable());

    // Charged again, the enemy's death resets the skill but not the charge: the face comes to rest and
    // the button stays ready.
    ASSERT_TRUE(RunUntil([&] { return !Service().IsSkillUsing(); }, 6));
    for (int i = 0; i < 4; ++i) Hurt(1);
    ASSERT_TRUE(Service().IsCharged());
    RunSeconds(0.16);
    PlayerController::enemy->Kill();
    RunFrames(1);
    EXPECT_FLOAT_EQ(FaceScale(), 1);
    EXPECT_TRUE(Face().IsInteractable());
    EXPECT_TRUE(Ui().chargedGlow->IsActive()) << "the glow went out; the fight's controls hide meanwhile";
    EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(SkillButtonTest, WithNoSkillChosenItStaysHiddenAndOnlyTheEditorsKeyCharges) {
    Boot();
    StartFight();
    EXPECT_FALSE(Face().object->IsActiveInHierarchy());
    Hurt(1);
    EXPECT_EQ(Service().CurrentCharge(), 0);

    // A player's S key does nothing; in the editor it fills the charge.
    BootWithSkill(2, 1);
    Drive("key s");
    EXPECT_EQ(Service().CurrentCharge(), 0);
    Application::Device().isEditor = true;
    Drive("key s");
    Application::Device().isEditor = false;
    EXPECT_TRUE(Service().IsCharged());
}

// The bot goes to the skills tab only when some skill below its top has the cards for its next step.
TEST_F(SkillsTest, TheSkillsTabIsWorthABotsPressOnlyWhenCardsCanBeSpent) {
    struct Case {
        const char* levels;
        int skill, cards;
        bool worth;
    } cases[] = {
        {R"({"Rage":0})", 0, 1, false},  // the unlock costs two
        {R"({"Rage":0})", 0, 2, true},
        {R"({"Rage":5})", 0, 50, false},  // at the top
        {R"({"Tornado":2})", 4, 5, true},
    };
    for (const Case& each : cases) {
        Boot(
            [&] { Prefs::SetString("Skills", fmt::format(R"({{"currentSkillIndex":-1,"levels":{}}})", each.levels)); });
        GiveCards(each.skill, each.cards);
        EXPECT_EQ(Find<SkillTabInteractionChecker>().IsInteractable(), each.worth) << each.levels << " " << each.cards;
    }
}

// In the menu there is no enemy: the skills that strike one do nothing, and a reset of an idle skill
// touches nothing that is not there.
TEST_F(SkillsTest, WithoutAnEnemyTheStrikingSkillsStayIdle) {
    for (const auto& [index, name] : {std::pair{2, "Eye Laser"}, {3, "Asteroid"}, {4, "Tornado"}, {5, "Ice Prison"}}) {
        const std::string skills = fmt::format(R"({{"currentSkillIndex":{},"levels":{{"{}":1}}}})", index, name);
        Boot([&] {
            Prefs::SetInt("CurrentLv", 5);
            Prefs::SetString("Skills", skills);
        });
        ASSERT_EQ(PlayerController::enemy.Get(), nullptr);
        int started = 0;
        Object listener;
        Service().OnSkillStarted.Add(&listener, [&] { ++started; });
        Service().UseCurrentSkill();
        RunFrames(3);
        Service().ResetCurrentSkill();
        Service().ResetCurrentSkill();
        RunFrames(2);
        EXPECT_EQ(started, 0) << name;
        EXPECT_FALSE(Service().IsSkillUsing()) << name;
    }
}

// A foe that dies in the ice falls frozen as it is; the skill ends with it, and the next foe is free.
TEST_F(SkillsTest, AFoeThatDiesFrozenFallsFrozenAndTheNextIsFree) {
    BootWithSkill(5, 2);
    StartFight();
    Ref<PlayerController> enemy = PlayerController::enemy.Get();
    const float speed = enemy->Timescale.Value();
    Service().UseCurrentSkill();
    RunSeconds(0.5);
    enemy->Kill();
    RunFrames(2);
    EXPECT_FALSE(Service().IsSkillUsing());
    ASSERT_TRUE(enemy);
    EXPECT_FLOAT_EQ(enemy->Timescale.Value(), speed - 1);
    EXPECT_GT(enemy->object->GetInChildren<MeshRenderer>()->material.flash.a, 0);
    EXPECT_EQ(Scenes::FindObject("Crystals"), nullptr) << "the ice did not burst";
    ASSERT_TRUE(RunUntil([&] { return PlayerController::enemy && PlayerController::enemy.Get() != enemy.Get(); }, 3));
    PlayerController& next = *PlayerController::enemy;
    EXPECT_FLOAT_EQ(next.Timescale.Value(), speed);
    EXPECT_TRUE(next.damageProcessorsList.empty());
    EXPECT_EQ(next.DamageMoveAmount, 1);
}

}  // namespace
