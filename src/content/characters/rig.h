// The skeleton and animator that every fighter shares.
#pragma once

#include "engine/animation/animator.h"

// An enemy faces the other way, so it is left-handed: both fighters then stand open to the camera.
enum class RigSide { Hero, Enemy };

struct CharacterRig {
    Ref<GameObject> root;
    Ref<Animator> animator;
    Ref<GameObject> hips, chest, head;
    Ref<GameObject> leftEye, rightEye;
    Ref<GameObject> leftHand, rightHand;
    Ref<GameObject> weaponPivot, shieldPivot;
    Ref<GameObject> twoHandedGrip;  // where the off hand holds a long weapon
    IkGoal offHand = IkGoal::LeftHand;
};

namespace content {

// Adds the bones below the object and the animator on it.
CharacterRig BuildRig(GameObject& root, RigSide side);

}  // namespace content
