// Turns a character's bones into jointed, falling bodies and back. While the character lives its
// limbs are kinematic and simply follow the animation.
#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

class Ragdoll : public Component {
public:
    // A capsule along the bone's y axis, in the bone's space.
    struct Limb {
        float mass = 1;
        Vec3 center{0};
        float radius = 0.1f;
        float length = 0.3f;
        JointLimits limits;
    };

    Ref<GameObject> character;  // the object that the bones hang under
    float killDuration = 0.4f;
    // The speed of the head as the body goes limp, in the character's space; the feet get none, so
    // that even an unpushed body topples rather than folding on the spot.
    Vec3 toppleVelocity{0};

    // Whatever animates the bones lets go of them on the first and takes them back on the second.
    Event<> OnKilled;
    Event<> OnResurrected;

    // Parents first. The limb is joined to the nearest limb above its bone.
    RigidBody& AddLimb(GameObject& bone, const Limb& limb);
    // The first is the hips.
    const std::vector<Ref<RigidBody>>& Bodies() const { return bodies; }

    bool IsDead() const { return dead; }
    // The bodies turn physical at once, and the muscles give way over the duration in seconds.
    void Kill() { Kill(killDuration); }
    void Kill(float duration);
    // Back to kinematic bodies, at once.
    void Resurrect();
    // Moves the character, and a limp body with it.
    void Teleport(Vec3 position, Quat rotation);

private:
    struct Joint {
        Ref<RigidBody> body;
        Ref<RigidBody> parent;
        JointLimits limits;
    };

    void FixedUpdate() override;

    std::vector<Ref<RigidBody>> bodies;
    std::vector<Joint> joints;
    bool dead = false;
    float muscleTone = 0;
    float toneLossPerSecond = 0;
};
