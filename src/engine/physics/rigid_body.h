// Lets an object fall, tumble and slide. Bodies land on the road, the plane y = 0, and pass through
// each other and every collider.
#pragma once

#include <memory>

#include "engine/scene/component.h"

class Collider;
class SimulatedBody;

// Its shape is the solid, enabled colliders on and under its object, as they are at its first step.
class RigidBody : public Component {
public:
    explicit RigidBody(bool isKinematic = false);
    ~RigidBody() override;

    float mass = 1;
    float drag = 0;  // share of the speed lost per second
    float angularDrag = 0.5f;
    float maxAngularSpeed = 14;  // radians per second
    // When set, this alone is the shape, enabled or not.
    Ref<Collider> shape;

    // A kinematic body is not simulated and costs nothing: its object is free to be animated.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 metresPerSecond);
    Vec3 AngularVelocity() const { return angularVelocity; }
    // About the world's axes; cut to maxAngularSpeed.
    void SetAngularVelocity(Vec3 radiansPerSecond);
    // In newtons, for the next fixed step only.
    void AddForce(Vec3 force);

    // For Physics. `fraction` is how far the frame lies between the last two steps.
    static void StepAll();
    static void PlaceAll(float fraction);

private:
    friend class Ragdoll;

    void OnEnable() override;
    void OnDisable() override;

    SimulatedBody& Simulated();
    void BeforeStep();
    void AfterStep();
    void Place(float fraction);

    bool kinematic;
    bool hangsFromParent = false;  // a ragdoll's limb only turns, so that the skin never stretches
    bool disturbed = false;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Vec3 pendingForce{0};
    std::unique_ptr<SimulatedBody> simulated;
};
