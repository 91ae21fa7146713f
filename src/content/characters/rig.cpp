#include "content/characters/rig.h"

#include "engine/animation/animator_graph.h"
#include "engine/physics/ragdoll.h"

namespace {

constexpr const char* kSkeleton = "humanoid";
constexpr const char* kGraph = "fighter";

// Where held things sit in the fist, in the hand bone's space. A weapon's grip is its origin and its
// blade runs along its y, which the fist points forward when the arm hangs.
const Vec3 kGripAt{0, -0.055f, 0};
const Vec3 kGripTurn{90, 0, 0};
// The shield rides on the outside of the off forearm, its face turned out; x is outwards here.
const Vec3 kShieldAt{0.075f, -0.1f, 0};
// The off hand's place on a long handle, below the weapon hand.
const Vec3 kTwoHandedGripAt{0, -0.16f, 0};

}  // namespace

namespace content {

Ragdoll& AddRagdoll(const CharacterRig& rig, GameObject& holder) {
    const Skeleton& skeleton = Animations::GetSkeleton(kSkeleton);
    GameObject& character = *rig.root;
    auto& ragdoll = holder.Add<Ragdoll>();
    ragdoll.character = &character;
    ragdoll.killDuration = skeleton.killDuration;
    ragdoll.toppleVelocity = skeleton.topple;
    for (const Skeleton::Bone& bone : skeleton.bones) {
        if (!bone.limb) continue;
        const Skeleton::Limb& shape = *bone.limb;
        ragdoll.AddLimb(*character.FindChild(bone.name),
                        {.mass = shape.mass,
                         .center = shape.center,
                         .radius = shape.radius,
                         .length = shape.length,
                         .limits = {.bend = shape.bend, .sideways = shape.sideways, .twist = shape.twist}});
    }
    // While the body is limp its bones are the ragdoll's; the animator leaves its states and, once the
    // body is stood up again, blends from where it lies.
    Animator& animator = *rig.animator;
    ragdoll.OnKilled.Add(&animator, [&animator, &ragdoll] { animator.TakeOver(&ragdoll); });
    ragdoll.OnResurrected.Add(&animator, [&animator, &ragdoll] { animator.GiveBack(&ragdoll); });
    return ragdoll;
}

CharacterRig BuildRig(GameObject& root, RigSide side) {
    const Skeleton& skeleton = Animations::GetSkeleton(kSkeleton);
    AddBones(root, skeleton);
    const bool isEnemy = side == RigSide::Enemy;

    CharacterRig rig;
    rig.root = &root;
    rig.animator = &root.Add<Animator>(kGraph, isEnemy);
    rig.hips = root.FindChild("Hips");
    rig.chest = root.FindChild("Chest");
    rig.head = root.FindChild("Head");
    rig.leftEye = root.FindChild("LeftEye");
    rig.rightEye = root.FindChild("RightEye");
    rig.leftHand = root.FindChild("LeftHand");
    rig.rightHand = root.FindChild("RightHand");

    // An enemy plays the hero's clips mirrored, so its weapon is in its left hand.
    GameObject& weaponHand = isEnemy ? *rig.leftHand : *rig.rightHand;
    GameObject& offHand = isEnemy ? *rig.rightHand : *rig.leftHand;
    rig.offHand = isEnemy ? IkGoal::RightHand : IkGoal::LeftHand;

    GameObject& weaponPivot = weaponHand.AddChild("WeaponPivot", kGripAt);
    weaponPivot.SetLocalEuler(kGripTurn);
    rig.weaponPivot = &weaponPivot;
    rig.twoHandedGrip = &weaponPivot.AddChild("TwoHandedGrip", kTwoHandedGripAt);
    const float outwards = isEnemy ? 1 : -1;
    GameObject& shieldPivot =
        offHand.Parent()->AddChild("ShieldPivot", {kShieldAt.x * outwards, kShieldAt.y, kShieldAt.z});
    shieldPivot.SetLocalEuler({0, 90 * outwards, 0});
    rig.shieldPivot = &shieldPivot;
    return rig;
}

}  // namespace content
