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
    IkGoal offHand = IkGoal::LeftHand;
};

namespace content {

// Adds the bones below the object and the animator on it. The bones stand at rest until the animator's
// first step.
CharacterRig BuildRig(GameObject& root, RigSide side);

// A ragdoll on the holder (the fighter's parent) with a limb for each bone that the skeleton gives one,
// hips first. Killing it hands the bones from the animator to the ragdoll, and resurrecting it back.
Ragdoll& AddRagdoll(const CharacterRig& rig, GameObject& holder);

}  // namespace content
