/*
 * Builds a body and a capsule for each limb and switches them between following the character and
 * falling loose. AddLimb records bodies and joints, Kill frees and joins them, FixedUpdate evens
 * out the spin between neighbours less and less as muscle tone runs out, and Resurrect makes them
 * kinematic again.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/collider.h"

namespace {

// The share of a limb's spin against its parent that one step takes away.
constexpr float kTenseStiffness = 0.9f;
constexpr float kLimpStiffness = 0.12f;

}  // namespace

RigidBody& Ragdoll::AddLimb(GameObject& bone, const Limb& limb) {
    // Limbs must be added from the root outwards, or there is no parent body to join yet.
    RigidBody* parent = bone.GetInParents<RigidBody>();

    auto& capsule = bone.Add<CapsuleCollider>();
    // Disabled, so casts pass it by; the body still uses its shape.
    capsule.SetEnabled(false);
    capsule.center = limb.center;
    capsule.radius = limb.radius;
    capsule.height = limb.length;

    auto& body = bone.Add<RigidBody>(true);
    body.mass = limb.mass;
    body.angularDrag = 2;
    body.shape = &capsule;
    body.hangsFromParent = parent != nullptr;
    bodies.emplace_back(&body);
    if (parent) joints.push_back({&body, parent, limb.limits});
    return body;
}

void Ragdoll::Kill(float duration) {
    if (std::exchange(dead, true)) return;
    OnKilled();
    // A duration of 2 loses half the tone each second; 0 goes limp at once.
    muscleTone = duration > 0 ? 1 : 0;
    toneLossPerSecond = duration > 0 ? 1 / duration : 0;

    const float feet = character->Position().y;
    float top = feet;
    for (RigidBody* body : bodies) top = std::max(top, body->object->Position().y);
    for (RigidBody* body : bodies) {
        body->SetKinematic(false);
        // With feet at 0 and the top at 1.6, a hip at 0.8 gets half the topple velocity, so the
        // figure tips over its feet.
        const float height = InverseLerp(feet, top, body->object->Position().y);
        body->SetVelocity(character->Rotation() * toppleVelocity * height);
    }
    for (const Joint& joint : joints) joint.body->Simulated().JoinTo(joint.parent->Simulated(), joint.limits);
}

void Ragdoll::Resurrect() {
    if (!std::exchange(dead, false)) return;
    for (RigidBody* body : bodies) body->SetKinematic(true);
    OnResurrected();
}

void Ragdoll::Teleport(Vec3 position, Quat rotation) {
    character->SetPosition(position);
    character->SetRotation(rotation);
    if (!dead) return;
    for (RigidBody* body : bodies) body->Simulated().MoveTo({body->object->Position(), body->object->Rotation()});
}

void Ragdoll::FixedUpdate() {
    if (!dead) return;
    muscleTone = MoveTowards(muscleTone, 0, toneLossPerSecond * Time::Delta());
    const float stiffness = Lerp(kLimpStiffness, kTenseStiffness, muscleTone);
    // Parents' joints come before their children's, so a child follows the spin its parent has
    // just been given.
    for (const Joint& joint : joints)
        joint.body->angularVelocity = Lerp(joint.body->angularVelocity, joint.parent->angularVelocity, stiffness);
}
