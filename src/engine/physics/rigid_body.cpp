/*
 * Keeps a list of the enabled, non-kinematic bodies and carries their motion to and from the
 * simulation. StepAll passes in the speeds of the listed bodies, advances the world once and reads
 * the speeds back; PlaceAll then writes blended poses to the objects. The simulated twin is built
 * on first need and dropped when the body is disabled or turns kinematic.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/per_run.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

namespace {

constexpr float kShapelessRadius = 0.1f;

// In the order they came loose, which for a ragdoll puts parents before children.
struct LooseBodies {
    std::vector<RigidBody*> bodies;
};

std::vector<RigidBody*>& Loose() { return PerRun<LooseBodies>().bodies; }

std::vector<RoundedBox> SolidShapes(const GameObject& object) {
    std::vector<RoundedBox> shapes;
    for (const Collider* collider : object.GetAllInChildren<Collider>())
        if (collider->IsEnabled() && !collider->isTrigger) shapes.push_back(collider->WorldShape());
    // A body with no solid collider becomes a small ball. The list must not be empty, as
    // SimulatedBody divides by its size.
    if (shapes.empty()) shapes.push_back({.center = object.Position(), .radius = kShapelessRadius});
    return shapes;
}

}  // namespace

RigidBody::RigidBody(bool isKinematic) : kinematic(isKinematic) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic) {
    if (kinematic == isKinematic) return;
    kinematic = isKinematic;
    // A switch in either direction starts from rest, so a speed set while kinematic does not carry
    // over into the fall.
    velocity = angularVelocity = pendingForce = Vec3(0);
    if (kinematic) OnDisable();
    else if (IsActiveAndEnabled()) OnEnable();
}

void RigidBody::SetVelocity(Vec3 metresPerSecond) {
    // A speed measured over a frame of no length must not poison the simulation.
    velocity = std::isfinite(glm::length(metresPerSecond)) ? metresPerSecond : Vec3(0);
    disturbed = true;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    const bool finite = std::isfinite(glm::length(radiansPerSecond));
    // Shortens the spin but keeps its axis: with a cap of 14, a spin of 20 about y becomes 14
    // about y.
    angularVelocity = finite ? MoveTowards(Vec3(0), radiansPerSecond, maxAngularSpeed) : Vec3(0);
    disturbed = true;
}

void RigidBody::AddForce(Vec3 force) {
    if (kinematic) return;
    pendingForce += force;
    disturbed = true;
}

void RigidBody::OnEnable() {
    if (!kinematic) Loose().push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(Loose(), this);
    simulated.reset();
}

SimulatedBody& RigidBody::Simulated() {
    if (!simulated) {
        const auto shapes = shape ? std::vector{shape->WorldShape()} : SolidShapes(*object);
        simulated = std::make_unique<SimulatedBody>(Pose{object->Position(), object->Rotation()}, mass, shapes);
    }
    return *simulated;
}

void RigidBody::StepAll() {
    if (Loose().empty()) return;
    for (RigidBody* body : Loose()) body->BeforeStep();
    StepSimulation(Time::kFixedStep);
    for (RigidBody* body : Loose()) body->AfterStep();
}

void RigidBody::PlaceAll(float fraction) {
    // Turning a bone carries the bones under it along, so parents have to be placed first.
    for (RigidBody* body : Loose()) body->Place(fraction);
}

void RigidBody::BeforeStep() {
    SimulatedBody& body = Simulated();
    // Bullet lets resting bodies sleep, and a sleeping one would ignore its new speed.
    if (std::exchange(disturbed, false)) body.WakeUp();
    velocity += std::exchange(pendingForce, Vec3(0)) * (Time::kFixedStep / mass);
    // Dividing cannot reverse the motion, however large the drag: a drag times step of 2 leaves a
    // third of the speed.
    body.BeginStep(velocity / (1 + drag * Time::kFixedStep), angularVelocity / (1 + angularDrag * Time::kFixedStep));
}

void RigidBody::AfterStep() {
    velocity = simulated->Velocity();
    angularVelocity = MoveTowards(Vec3(0), simulated->AngularVelocity(), maxAngularSpeed);
}

void RigidBody::Place(float fraction) {
    // Loose since the last step, so there is no simulated pose yet.
    if (!simulated) return;
    const Pose pose = simulated->PoseAt(fraction);
    if (!hangsFromParent) object->SetPosition(pose.position);
    object->SetRotation(pose.rotation);
}
