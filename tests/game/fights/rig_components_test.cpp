/*
 * Drives parts of a fighter's rig one at a time: the attack state's flags in the animator, the
 * tweener that moves a body along z, and the weapon-type message that changes the animator and the
 * off-hand grip. The message is published to the whole level, and its `owner` decides which enemy
 * reacts, so a second enemy stands by to catch a missing check.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "fight_test.h"
#include "game/fights/character/player_controller_ik.h"
#include "game/fights/character/player_tweener.h"
#include "game/fights/character/state_events.h"

namespace {

using RigComponentsTest = FightTest;

TEST_F(RigComponentsTest, AnAttackOpensItsDamageAndComboWindowsStrictlyInside) {
    AttackState gate;
    Animator& animator = *hero->playerAnimator;
    // The rows sit on and just past the edges: damage is still off at 0.3, on at 0.31 and off
    // again at 0.8, while the combo flag is off at 0.5, on at 0.51 and off at 1.
    const struct {
        float t;
        bool canDeal, canNext;
    } cases[] = {{0.1f, false, false}, {0.3f, false, false}, {0.31f, true, false}, {0.5f, true, false},
                 {0.51f, true, true},  {0.8f, false, true},  {0.99f, false, true}, {1, false, false}};
    for (const auto& [t, canDeal, canNext] : cases) {
        gate.OnStateUpdate(animator, {.pathHash = 7, .normalizedTime = t});
        EXPECT_EQ(animator.GetBool(AttackState::kCanDealDamage), canDeal) << t;
        EXPECT_EQ(animator.GetBool(AttackState::kCanNextAttack), canNext) << t;
    }
    // The update at time 1 left both flags false; leaving the state must set them true again.
    gate.OnStateExit(animator, {.pathHash = 7, .normalizedTime = 1});
    EXPECT_TRUE(animator.GetBool(AttackState::kCanDealDamage));
    EXPECT_TRUE(animator.GetBool(AttackState::kCanNextAttack));
}

TEST_F(RigComponentsTest, ASecondMoveStartsWhereTheFirstWasStopped) {
    Calm(*enemy);
    PlayerTweener& tweener = *enemy->playerTweener;
    const float start = enemy->object->Position().z;
    tweener.MoveTo(start + 2, 0.4f);
    RunSeconds(0.1);
    const float stopped = enemy->object->Position().z;
    EXPECT_GT(stopped, start);
    EXPECT_LT(stopped, start + 2);
    bool done = false;
    tweener.MoveTo(start - 1, 0.2f, [&] { done = true; });
    // With the 0.1 s before it, this reaches 0.4 s, when the first move would have arrived at
    // start + 2. A first move still running would pull the body off its new goal.
    RunSeconds(0.3);
    EXPECT_NEAR(enemy->object->Position().z, start - 1, 1e-3f);
    EXPECT_TRUE(done);
}

TEST_F(RigComponentsTest, AnEnemysOffHandTakesTheGripOfATwoHanderOnly) {
    auto& ik = enemy->object->Require<PlayerControllerIK>();
    PlayerController& other = Spawn("enemy_meadow", 6);
    GameLevel::Publish(EnemySetWeaponType{.weaponType = 4, .owner = &other});
    EXPECT_EQ(ik.TargetWeight(), 0);
    GameLevel::Publish(EnemySetWeaponType{.weaponType = 4, .owner = enemy});
    EXPECT_EQ(ik.TargetWeight(), 1);
    GameLevel::Publish(EnemySetWeaponType{.weaponType = 0, .owner = enemy});  // the weapon is removed
    EXPECT_EQ(ik.TargetWeight(), 0);
}

TEST_F(RigComponentsTest, OnlyTheAddressedEnemyTakesAWeaponAndAShieldLeavesTheWeaponAlone) {
    PlayerController& other = Spawn("enemy_meadow", 6);
    RunFrames();
    GameLevel::Publish(EnemySetWeaponType{.weaponType = 2, .owner = enemy});
    // With shieldSetup on, the 7 must be ignored and only the shield applied, so the type stays 2.
    GameLevel::Publish(EnemySetWeaponType{.weaponType = 7, .shieldSetup = true, .hasShield = true, .owner = enemy});
    EXPECT_EQ(enemy->playerAnimator->GetInteger("Weapon Type"), 2);
    EXPECT_EQ(enemy->playerAnimator->GetFloat("Shield Blend"), 1);
    EXPECT_EQ(other.playerAnimator->GetInteger("Weapon Type"), 0);
    EXPECT_EQ(hero->playerAnimator->GetInteger("Weapon Type"), 0);
}

}  // namespace
