// The small parts of a character's rig.
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_controller_ik.h"
#include "game/fights/character/player_look_ik.h"

// The controller is looked up on the animator's object, so animator must be set beforehand; unlike
// PlayerLookIK, nothing is found for it here.
void PlayerControllerIK::Wake() {
    playerController = animator->object->Get<PlayerController>();
    GameLevel::Subscribe(this, &PlayerControllerIK::OnEnemySetWeaponType);
    animator->OnIk.Add(this, &PlayerControllerIK::OnIk);
}

void PlayerControllerIK::OnEnemySetWeaponType(const EnemySetWeaponType& setup) {
    // Messages about other owners are ignored. With weaponType 4, a weapon of type 4 gives weight
    // 1 and type 1 gives 0.
    if (setup.owner.Get() == playerController.Get()) targetWeight = setup.weaponType == weaponType ? 1.0f : 0.0f;
}

void PlayerControllerIK::OnIk() {
    animator->SetIkWeight(ikGoal, targetWeight);
    // Without a target the weight is still set, but the goal's position is left alone.
    if (twoHandedIKTarget) animator->SetIkPosition(ikGoal, twoHandedIKTarget->Position());
}

void PlayerLookIK::Wake() {
    if (!animator) animator = object->Get<Animator>();
    animator->OnIk.Add(this, [this] {
        animator->SetLookAtPosition(lookPoint);
        animator->SetLookAtWeight(LookWeight);
    });
}

void PlayerLookIK::ForceUpdate() { animator->Step(0.02f); }
