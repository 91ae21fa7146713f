// The physics library behind plain types, for RigidBody and Ragdoll. Its world is made when the
// first body comes loose.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rounded_box.h"

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// How far a limb may turn against its parent, in degrees from the rest pose, where both are
// unrotated and the limb lies along y.
struct JointLimits {
    Vec2 bend{-45, 45};  // least and most about x
    float sideways = 30;
    float twist = 20;
};

class SimulatedBody {
public:
    // Poses in and out are those of the body's object, wherever the centre of mass lies.
    SimulatedBody(const Pose& pose, float mass, const std::vector<RoundedBox>& shapes);
    ~SimulatedBody();

    // A ball joint at this body's origin. It lasts until either body goes.
    void JoinTo(SimulatedBody& parent, const JointLimits& limits);

    void WakeUp();
    void BeginStep(Vec3 velocity, Vec3 angularVelocity);
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    // 0 is before the last step and 1 after it.
    Pose PoseAt(float fraction) const;
    void MoveTo(const Pose& pose);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    Vec3 centerOfMass{0};  // from the origin, along the body's axes
    Pose previous;
};

void StepSimulation(float seconds);
