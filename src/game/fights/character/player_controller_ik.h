// Puts an enemy's off hand on the grip of a two-handed weapon while it holds one.
#pragma once

#include "engine/animation/animator.h"
#include "game/core/messages/fight_messages.h"

class PlayerControllerIK : public Component {
public:
    Ref<GameObject> twoHandedIKTarget;
    IkGoal ikGoal = IkGoal::LeftHand;
    Ref<Animator> animator;
    int weaponType = 4;  // the type that needs both hands

    float TargetWeight() const { return targetWeight; }

private:
    void Wake() override;
    void OnEnemySetWeaponType(const EnemySetWeaponType& setup);
    void OnIk();

    Ref<PlayerController> playerController;
    float targetWeight = 0;
};
