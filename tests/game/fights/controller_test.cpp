/*
 * Plays attacks, blocks, deaths, revivals and upgrades through the real animator, colliders and
 * message bus, with the hero and enemy that FightTest provides. A test usually arms a fighter,
 * starts the fight and publishes PlayerInputAttack until a blow lands or a number of frames has
 * passed. The fixture gathers what the fighters report: damage windows in heroWindows and
 * enemyWindows, blows in results, and counts of deaths. ClearHeard starts those records anew, so
 * tests with several stages call it before they count again.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "fight_test.h"
#include "game/core/messages/economy_messages.h"
#include "game/core/messages/level_messages.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/core/sound/multi_audio_clip_proxy.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/sound/sounds.h"
#include "game/fights/player_input_button.h"
#include "game/levels/data/level_data.h"
#include "game/levels/upgrades/upgradable_value.h"

namespace {

using ControllerTest = FightTest;

// A window is reported once when it opens and again when it closes. Only the openings count as
// swings: open, close, open gives 2.
int Opened(const std::vector<PlayerDamaging>& windows) {
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](const auto& w) { return w.start; }));
}

TEST_F(ControllerTest, APressSwingsTheBladeIntoTheEnemyThroughTheWholeFight) {
    Arm(*hero, 10);
    Calm(*enemy);
    StartFight();
    ASSERT_TRUE(PressAttackUntilHit());
    ASSERT_GE(heroWindows.size(), 1u);
    EXPECT_TRUE(heroWindows.front().start);
    // The window carries the hero's strength, and the amount below is worked out from it: with a
    // strength of 2, a weapon of 10 deals 10 + 10 * 2 * 0.1 = 12.
    EXPECT_FLOAT_EQ(heroWindows.front().strength, hero->damageStrength);
    // The weapon's damage grows with the strength, a tenth for each point.
    EXPECT_FLOAT_EQ(results.back().Amount, 10 + 10 * hero->damageStrength * 0.1f);
    EXPECT_LT(enemy->Health, enemy->MaxHealth());
    ASSERT_TRUE(RunUntil([&] { return !heroWindows.back().start; }, 2));
}

// Each blow is heard as its strike begins, once, in the voice of the weapon that the fighter holds.
TEST_F(ControllerTest, EachSwingWhooshesOnceWithTheSoundOfTheWeaponInHand) {
    GameObject::Create("Sounds").Add<SoundPlayService>();
    MultiAudioClipProxy& swing = *Sounds::Slot("swing");
    std::vector<const GameObject*> swingers;
    // Notes the source of each whoosh, so the test can check both how many there were and who made
    // them.
    swing.OnPlay.Add(&listener,
                     [&](const MultiAudioClipProxy*, const GameObject* source, float) { swingers.push_back(source); });
    const MultiAudioClip& heavy = *Sounds::Get("swing_heavy");
    ItemWeapon& axe = Arm(*hero, 10);
    axe.whooshProxy = &swing;
    axe.whooshSFX = &heavy;
    // Equipped after both sounds are set, so the weapon already has them when it is taken up.
    axe.Equip(hero->playerAnimator);
    Calm(*enemy);
    StartFight();

    ASSERT_TRUE(PressAttackUntilHit());
    ASSERT_EQ(swingers.size(), 1u);
    EXPECT_EQ(swingers[0], hero->object);
    // The proxy's event alone doesn't show that anything sounds. A source must be playing one of
    // the weapon's clips, and whichever of them was picked will do.
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<AudioSource>(Search::IncludeInactive), [&](const AudioSource* s) {
        return s->IsPlaying() && std::ranges::count(heavy.clips, s->clip) > 0;
    }));
    // The strike's end and the way back to guard are silent.
    RunSeconds(1.5f);
    EXPECT_EQ(swingers.size(), 1u);
}

// A blow rings in the voice of the weapon that strikes it, whether the foe takes it or blocks it.
TEST_F(ControllerTest, ABlowIsHeardWhetherItLandsOrIsBlocked) {
    GameObject::Create("Sounds").Add<SoundPlayService>();
    const MultiAudioClip& blade = *Sounds::Get("hit_blade");
    Arm(*hero, 10).hitSFX = &blade;
    Calm(*enemy);
    StartFight();
    const auto heard = [&] {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(Search::IncludeInactive), [&](const AudioSource* s) {
            return s->IsPlaying() && std::ranges::count(blade.clips, s->clip) > 0;
        });
    };
    for (const bool blocked : {false, true}) {
        // Waits until the last blow has died away and its window has closed, or the second round
        // would hear the first one's sound. The check for an empty list comes first because back()
        // needs an element.
        ASSERT_TRUE(RunUntil([&] { return !heard() && (heroWindows.empty() || !heroWindows.back().start); }, 3));
        enemy->OnBlock(blocked);
        const float health = enemy->Health;
        ASSERT_TRUE(PressAttackUntilHit()) << blocked;
        EXPECT_TRUE(heard()) << (blocked ? "a blocked" : "a landed") << " blow was silent";
        // Health falls in the round without a block and stays as it was in the other.
        EXPECT_EQ(enemy->Health < health, !blocked);
    }
}

// Armour, a dodge, the knock-back and the death all meet a blade that the animator swung into the
// enemy's collider, not only a hit sent straight to the pipeline.
TEST_F(ControllerTest, ASwungBladeMeetsArmourADodgeTheKnockBackAndTheDeath) {
    Arm(*hero, 10);
    Calm(*enemy);
    StartFight();

    // The modifier goes in first, because SetStartHealth refills the armour along with the health.
    enemy->StartArmor.AddModifier(&listener, 100);
    enemy->SetStartHealth(100);
    ASSERT_TRUE(PressAttackUntilHit());
    EXPECT_LT(enemy->Armor, 100);
    EXPECT_FLOAT_EQ(enemy->Health, 100) << "the armour holds the whole swing";
    enemy->StartArmor.RemoveModifier(&listener);
    // Brings the current armour down to the statistic, now without its modifier, so that later
    // blows reach the health.
    enemy->UpdateArmor();
    RunSeconds(1);

    Object dodging;
    // The cap is raised along with the chance, since a statistic is held at its maxValue. At 1 the
    // dodge is certain.
    enemy->EvadeChance.maxValue = 1;
    enemy->EvadeChance.AddModifier(&dodging, 1);
    ClearHeard();
    // Here the search for a hit has to run out of time. The records were cleared just before, so
    // the window counted next belongs to this swing.
    EXPECT_FALSE(PressAttackUntilHit(1.5));
    EXPECT_GE(Opened(heroWindows), 1) << "the swing was made";
    EXPECT_NE(Scenes::FindObject("MissMarker"), nullptr);
    EXPECT_FLOAT_EQ(enemy->Health, 100);
    enemy->EvadeChance.RemoveModifier(&dodging);
    RunSeconds(1);

    // The push takes time, so the position is compared 0.4 seconds after the blow. Away from the
    // hero is towards greater z.
    const float before = enemy->object->Position().z;
    ASSERT_TRUE(PressAttackUntilHit());
    EXPECT_LT(enemy->Health, 100);
    RunSeconds(0.4);
    EXPECT_GT(enemy->object->Position().z, before + 0.2f) << "an enemy is pushed back, away from the hero";

    // With one point of health, the next blow that lands must kill.
    enemy->SetStartHealth(1);
    RunSeconds(1);
    ASSERT_TRUE(PressAttackUntilHit());
    EXPECT_EQ(enemyDeaths, 1);
    EXPECT_TRUE(enemy->ragdollPuppet->IsDead());
    EXPECT_FALSE(enemy->attachedCollider->IsEnabled());
}

// Pushes and lunges can carry an enemy past the hero. Each then faces away from the other, and a
// lunge measured by distance alone would carry them further apart for ever: the boss fight never ends.
TEST_F(ControllerTest, FightersThatHavePassedEachOtherStepBackUntilTheEnemyIsAheadAgain) {
    Arm(*hero, 10);
    Calm(*enemy);
    // Puts the enemy on the hero's far side. The gap is the enemy's z less the hero's, so with the
    // hero at 0 it starts at -1.5 and must grow to at least minDistanceToTarget.
    enemy->object->SetPosition({0, 0, -1.5f});
    StartFight();
    const float heroStart = hero->object->Position().z;
    float heroFurthest = heroStart;
    ASSERT_TRUE(RunUntil(
        [&] {
            GameLevel::Publish(PlayerInputAttack{});
            heroFurthest = std::max(heroFurthest, hero->object->Position().z);
            return enemy->object->Position().z - hero->object->Position().z >= enemy->minDistanceToTarget;
        },
        4))
        << "the enemy stays behind the hero at " << enemy->object->Position().z - hero->object->Position().z;
    // The furthest point reached is checked and not the last one, so a lunge that was later undone
    // would still be caught.
    EXPECT_LE(heroFurthest, heroStart + 0.05f) << "the hero lunged away from an enemy behind him";
    EXPECT_TRUE(PressAttackUntilHit()) << "once in order again, the hero's blade reaches the enemy";
}

// Both fighters swinging on the same frame each lunge towards the other: measured only from where the
// other stands, the two lunges add up and the fighters end inside each other.
TEST_F(ControllerTest, TwoFightersLungingAtOnceStopAGapApart) {
    // Weak weapons and great health keep both fighters alive through all 240 frames.
    Arm(*hero, 1);
    Arm(*enemy, 1);
    hero->SetStartHealth(100000);
    enemy->SetStartHealth(100000);
    StartFight();
    // The gap keeps its sign, so fighters that pass through each other give a negative number and
    // fail the check too.
    float closest = enemy->object->Position().z - hero->object->Position().z;
    for (int frame = 0; frame < 240; ++frame) {
        GameLevel::Publish(PlayerInputAttack{});
        enemy->EnemyInputAttack();
        RunFrames();
        closest = std::min(closest, enemy->object->Position().z - hero->object->Position().z);
    }
    // Both must have swung, or the gap would have been kept without any lunge to test it.
    EXPECT_GE(Opened(heroWindows), 2) << "the hero swung";
    EXPECT_GE(enemyWindows.size(), 2u) << "the enemy swung";
    EXPECT_GE(closest, hero->attackLongMoveThreshold - 0.05f);
}

// A lunge stops short of where the opponent is headed, and a clip that carries its figure forward (the
// criticals do) must stop short of where the opponent's lunge is headed too: measured only from where
// the lunging one stands mid-way, the step and the lunge add up and the two stand inside each other.
TEST_F(ControllerTest, AFighterCarriedByItsClipStopsAGapShortOfWhereTheOtherLunges) {
    Arm(*hero, 1);
    Arm(*enemy, 1);
    hero->SetStartHealth(100000);
    enemy->SetStartHealth(100000);
    // Without knock-back no blow pushes the two apart, which could hide a step that went too far.
    for (PlayerController* fighter : {hero, enemy}) fighter->DamageMoveAmount = 0;
    struct Case {
        const char* name;
        bool heroCrits, enemyCrits;
    } cases[] = {{"the enemy's criticals", false, true}, {"the hero's criticals", true, false}, {"both", true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        hero->object->SetPosition({0, 0, 0});
        enemy->object->SetPosition({0, 0, 3});
        hero->CritChance.maxValue = enemy->CritChance.maxValue = 1;
        // A modifier of 1 makes the critical certain, and one of -1 takes the chance to zero or
        // below, so each case fixes who strikes criticals.
        hero->CritChance.AddModifier(&listener, each.heroCrits ? 1.0f : -1.0f);
        enemy->CritChance.AddModifier(&listener, each.enemyCrits ? 1.0f : -1.0f);
        StartFight();
        float closest = 3;
        for (int frame = 0; frame < 300; ++frame) {
            GameLevel::Publish(PlayerInputAttack{});
            enemy->EnemyInputAttack();
            RunFrames();
            closest = std::min(closest, enemy->object->Position().z - hero->object->Position().z);
        }
        // They start 3 apart. Unless they come within 1.5, the lower limit below would hold for
        // fighters that never met.
        EXPECT_LT(closest, 1.5f) << "the two closed in";
        EXPECT_GE(closest, hero->attackLongMoveThreshold - 0.05f);
        // The fight is stopped and given 30 frames before the next case sets both fighters back in
        // place.
        StartFight(false);
        RunFrames(30);
    }
}

TEST_F(ControllerTest, NoAttackStartsWhileRunningStunnedLiftedOrOutsideAFight) {
    Arm(*hero);
    Calm(*enemy);
    // Each entry switches one obstacle on or off. The last is turned round: its "on" stops the
    // fight and its "off" starts it.
    const std::function<void(bool)> states[] = {[&](bool on) { hero->OnRun(on); }, [&](bool on) { hero->SetStun(on); },
                                                [&](bool on) { hero->SetFlying(on); },
                                                [&](bool on) { StartFight(!on); }};
    StartFight();
    for (const auto& state : states) {
        state(true);
        for (int frame = 0; frame < 60; ++frame) {
            GameLevel::Publish(PlayerInputAttack{});
            RunFrames();
        }
        state(false);
        // Openings are counted and not all reports, because a fighter also reports closed windows
        // when a fight stops. No frame has run since the state was lifted, so a swing found here
        // began under it.
        EXPECT_EQ(Opened(heroWindows), 0);
        EXPECT_FLOAT_EQ(enemy->Health, enemy->MaxHealth());
        // Lets whatever was held back play out in a running fight, then clears the records, so
        // that the next state starts from none.
        StartFight();
        RunSeconds(1);
        ClearHeard();
    }
}

TEST_F(ControllerTest, PressesFollowEachOtherNoFasterThanTheComboAllows) {
    Arm(*hero);
    Calm(*enemy);
    // Enough health to outlast every blow of the 150 frames.
    enemy->SetStartHealth(10000);
    StartFight();
    std::vector<double> opens;
    GameLevel::Subscribe<PlayerDamaging>(&listener, [&](const PlayerDamaging& window) {
        if (window.start) opens.push_back(Time::Now());
    });
    // A press on each frame is faster than a combo can follow, so the spacing of the windows comes
    // from the hero and not from the input.
    for (int frame = 0; frame < 150; ++frame) {
        GameLevel::Publish(PlayerInputAttack{});
        RunFrames();
    }
    // One interval needs two openings. For openings at 1.0 and 1.6 the loop compares 0.6 with
    // attackMinInterval, less a small allowance for rounding.
    ASSERT_GE(opens.size(), 2u);
    for (size_t i = 1; i < opens.size(); ++i) EXPECT_GE(opens[i] - opens[i - 1], hero->attackMinInterval - 1e-3);
}

TEST_F(ControllerTest, ACriticalNeedsAWeaponAndHitsHarder) {
    // The critical is made certain for both halves of the test, so the weapon alone decides: Arm
    // gets 0 as its last argument first, and 1 later.
    hero->CritChance.maxValue = 1;
    hero->CritChance.AddModifier(&listener, 1);
    Calm(*enemy);
    enemy->SetStartHealth(10000);
    StartFight();
    ItemWeapon& fists = Arm(*hero, 10, 0);
    ASSERT_TRUE(PressAttackUntilHit());
    EXPECT_FALSE(results.back().IsCritical);
    RunSeconds(1.5);

    // The first weapon is taken off the hero before its object is destroyed and the second is put
    // in hand.
    fists.Remove();
    Destroy(fists.object);
    Arm(*hero, 10, 1);
    RunFrames();
    ClearHeard();
    ASSERT_TRUE(PressAttackUntilHit());
    EXPECT_TRUE(results.back().IsCritical);
    ASSERT_FALSE(heroWindows.empty());
    EXPECT_TRUE(heroWindows.front().isCrit);
    // A critical adds its own strength to the hero's: 2 and 3 would give a window of 5.
    EXPECT_FLOAT_EQ(heroWindows.front().strength, hero->damageStrength + hero->CritStrength.Value());
}

TEST_F(ControllerTest, ARageAttackPlaysAsRageAndEndsWithItsWindow) {
    Arm(*hero);
    Calm(*enemy);
    StartFight();
    // The mark is set once and used up by the next attack: when the window opens it is already
    // gone, while the animator's flag stays until the window closes.
    hero->SetNextRageAttack();
    ASSERT_TRUE(RunUntil([&] {
        GameLevel::Publish(PlayerInputAttack{});
        return !heroWindows.empty();
    }));
    EXPECT_TRUE(hero->playerAnimator->GetBool("Rage"));
    EXPECT_FALSE(hero->NextAttackIsRage());
    ASSERT_TRUE(RunUntil([&] { return !heroWindows.back().start; }, 2));
    EXPECT_FALSE(hero->playerAnimator->GetBool("Rage"));
}

TEST_F(ControllerTest, AHeldBlockTurnsTheEnemysBladeAside) {
    Arm(*enemy, 10);
    // Sent before the fight starts, so the block is already held when the first blow comes.
    GameLevel::Publish(PlayerInputBlock{.isBlock = true});
    StartFight();
    // Waits for a result whose receiver is the hero. Full health then means that a blow arrived
    // and was turned aside, not that none was struck.
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::any_of(results.begin(), results.end(), [&](const auto& r) { return r.Receiver.Get() == hero; });
        },
        10));
    EXPECT_FLOAT_EQ(hero->Health, hero->MaxHealth());
    GameLevel::Publish(PlayerInputBlock{.isBlock = false});
    EXPECT_FALSE(hero->InBlock());
}

TEST_F(ControllerTest, TheHeroFallsLimpAndStaysUntilRevivedWhileAnEnemyCorpseGoes) {
    // Sent as a message and not swung, so the force and the direction of the killing blow are
    // known exactly.
    GameLevel::Publish(GameMessages::DamageRequest{
        .Dealer = enemy, .Receiver = hero, .Amount = 1000, .ForceFactor = 1, .Direction = {0, 0, -1}});
    EXPECT_EQ(heroDeaths, 1);
    EXPECT_FALSE(hero->attachedCollider->IsEnabled());
    EXPECT_TRUE(hero->ragdollPuppet->IsDead());
    RunFrames(3);
    // The killing blow throws the body the way it went.
    EXPECT_LT(hero->critKillBody->Velocity().z, -0.5f);
    // Longer than the 3.5 seconds after which the enemy's corpse must be gone below, yet the hero
    // has to be there still.
    RunSeconds(4);
    ASSERT_NE(PlayerController::player.Get(), nullptr);

    // A successful revival undoes each effect of the death: health is full, the collider is on,
    // the puppet stands, and the new health is reported.
    GameLevel::Publish(GameMessages::PlayerReviveRequest{
        .Status = GameMessages::PlayerReviveRequest::ReviveRequestStatus::FINISHED_SUCCESSFULLY});
    EXPECT_FLOAT_EQ(hero->Health, hero->MaxHealth());
    EXPECT_TRUE(hero->attachedCollider->IsEnabled());
    EXPECT_FALSE(hero->ragdollPuppet->IsDead());
    EXPECT_EQ(healthReports.back().CurrentAmount, hero->MaxHealth());

    Ref<PlayerController> corpse = enemy;
    Hit(hero, *enemy, 1000);
    EXPECT_EQ(enemyDeaths, 1);
    RunSeconds(3.5);
    EXPECT_EQ(corpse.Get(), nullptr);
}

TEST_F(ControllerTest, ACorpseOpensNoMoreWindowsWhenTheFightStops) {
    StartFight();
    StartFight(false);
    // A living fighter closes both windows at every stop, open or not.
    EXPECT_EQ(enemyWindows.size(), 2u);
    Hit(hero, *enemy, 1000);
    // Drops the reports made so far. The same start and stop that gave two from the living enemy
    // must now give none.
    ClearHeard();
    StartFight();
    StartFight(false);
    EXPECT_TRUE(enemyWindows.empty());
}

TEST_F(ControllerTest, TheWinnerOfALevelCheersAndARevivedHeroStopsTheEnemysCheer) {
    // One message serves both outcomes: the hero cheers if the level was won, the enemy if it was
    // lost.
    for (const bool won : {true, false}) {
        auto outcome = std::make_shared<LevelProcessingData>();
        outcome->IsCompletedSuccessfully = won;
        GameLevel::Publish(GameMessages::LevelProcessingFinished{.ProcessingData = outcome});
        EXPECT_EQ(hero->playerAnimator->GetBool("Victory"), won);
        EXPECT_EQ(enemy->playerAnimator->GetBool("Victory"), !won);
        GameLevel::Publish(GameMessages::PlayerReviveRequest{
            .Status = GameMessages::PlayerReviveRequest::ReviveRequestStatus::FINISHED_SUCCESSFULLY});
        EXPECT_FALSE(enemy->playerAnimator->GetBool("Victory"));
        // The hero's cheer is lowered by hand, so the second round begins with neither fighter
        // cheering.
        hero->playerAnimator->SetBool("Victory", false);
    }
}

TEST_F(ControllerTest, UpgradesRefillTheHeroToItsNewHealthAndStrength) {
    // The hero is hurt first, so that full health afterwards shows a refill and not just a higher
    // limit.
    Hit(enemy, *hero, 30);
    // The second argument of each value is what must reach the hero: 4 as strength, 140 as health.
    GameLevel::Publish(GameMessages::PlayerCharacteristicsUpdate{
        .CurrentAttack = std::make_shared<UpgradableValue>(2, 4.0f, 10.0f, 1.0f, "attack"),
        .CurrentHealth = std::make_shared<UpgradableValue>(2, 140.0f, 10.0f, 10.0f, "health")});
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 140);
    EXPECT_FLOAT_EQ(hero->Health, 140);
    EXPECT_FLOAT_EQ(hero->damageStrength, 4);
}

TEST_F(ControllerTest, StatisticsStayWithinTheirCapsAndReachTheAnimator) {
    // The modifier of 3 is held at the cap of 2, and the animator's parameter stands one above
    // that, at 3.
    hero->AttacksSpeed.AddModifier(&listener, 3);
    EXPECT_FLOAT_EQ(hero->AttacksSpeed.Value(), 2);
    EXPECT_FLOAT_EQ(hero->playerAnimator->GetFloat("Attack Speed"), 3);
    // A modifier of -1.5 would take the playback speed below zero. It stops at 0, and returns to 1
    // once the modifier is gone.
    hero->Timescale.AddModifier(&listener, -1.5f);
    EXPECT_FLOAT_EQ(hero->playerAnimator->speed, 0);
    hero->Timescale.RemoveModifier(&listener);
    EXPECT_FLOAT_EQ(hero->playerAnimator->speed, 1);
    EXPECT_FLOAT_EQ(hero->CritChance.Value(), hero->criticalChance);

    hero->StartArmor.AddModifier(&listener, 15);
    // The blow wears down armour and health, so the values read after SetStartHealth show that it
    // refills both.
    Hit(enemy, *hero, 40);
    hero->SetStartHealth(120);
    EXPECT_FLOAT_EQ(hero->Health, 120);
    EXPECT_FLOAT_EQ(hero->Armor, 15);
}

TEST_F(ControllerTest, TheButtonsPressAttackOnceAndHoldBlockUntilReleasedOrHidden) {
    int attacks = 0;
    std::vector<bool> blocks;
    GameLevel::Subscribe<PlayerInputAttack>(&listener, [&] { ++attacks; });
    GameLevel::Subscribe<PlayerInputBlock>(&listener,
                                           [&](const PlayerInputBlock& block) { blocks.push_back(block.isBlock); });
    GameObject& controls = GameObject::Create("Controls");
    // Both buttons are the same component, and attackButton decides which input a click sends. The
    // second keeps the default and blocks.
    auto& attack = controls.AddChild("AttackButton").Add<PlayerInputButton>();
    attack.attackButton = true;
    auto& block = controls.AddChild("BlockButton").Add<PlayerInputButton>();
    attack.Click();
    block.Click();
    EXPECT_TRUE(hero->InBlock());
    // Hidden with the block still held: the button must send the release itself, or the hero would
    // stay in his block with no button to end it.
    controls.SetActive(false);
    EXPECT_EQ(attacks, 1);
    // One press and one release in that order, with nothing sent twice.
    EXPECT_THAT(blocks, testing::ElementsAre(true, false));
    EXPECT_FALSE(hero->InBlock());
}

}  // namespace
