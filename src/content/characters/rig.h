// The skeleton and animator that every fighter shares.
#pragma once

#include "engine/animation/animator.h"

class Ragdoll;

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
    Ref<Ragdoll> ragdoll;           // on the parent; killing it hands the bones over from the animator
    IkGoal offHand = IkGoal::LeftHand;
};

namespace content {

// Adds the bones below the object and the animator on it, and the ragdoll on its parent (or on itself
// if it has none). The bones stand at rest until the animator's first step.
CharacterRig BuildRig(GameObject& root, RigSide side);

}  // namespace content
