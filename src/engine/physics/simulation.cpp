/*
 * Runs one Bullet world per run, with a fixed road plane, and keeps a Bullet body for each
 * SimulatedBody. BeginStep stores the pose before the step and sets the speeds, StepSimulation
 * moves the world, and PoseAt blends the stored pose with the new one. Bullet places a body by its
 * centre of mass, so poses are shifted by centerOfMass on the way in and out. The world holds bare
 * pointers to bodies and joints, which is why the destructors take them out first.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/base/per_run.h"

namespace {

// Stronger than the Earth's, or these short, chunky figures seem to fall on the Moon.
constexpr float kGravity = 16;
constexpr float kFriction = 0.8f;
constexpr float kBounce = 0.3f;
constexpr int kPoolSize = 128;
// Bullet tests a pair only if each side's mask names the other's group. Bodies name just the road
// and the road just bodies, so two bodies never collide.
constexpr int kBodyGroup = 1;
constexpr int kRoadGroup = 2;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last, the engine's quaternion takes it first.
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform ToBullet(Vec3 position, Quat rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet sets these pools aside up front. A full pool is no limit, as further entries come
    // from the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

struct BulletWorld {
    BulletWorld() {
        world.setGravity({0, -kGravity, 0});
        // Bullet multiplies the values of the two sides in touch, so 1 on the road leaves the
        // body's own 0.8 and 0.3 in force.
        road.setFriction(1);
        road.setRestitution(1);
        world.addRigidBody(&road, kRoadGroup, kBodyGroup);
    }
    // Members go in reverse order, the road before the world, so the world must let go of it here.
    ~BulletWorld() { world.removeRigidBody(&road); }

    // The order of these members matters: the world is built from the four above it and must be
    // destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btStaticPlaneShape plane{{0, 1, 0}, 0};
    btRigidBody road{0, nullptr, &plane};
};

btDiscreteDynamicsWorld& World() { return PerRun<BulletWorld>().world; }

std::unique_ptr<btCollisionShape> MakeShape(const RoundedBox& shape) {
    constexpr float kThinnest = 0.02f;
    // Bullet measures a capsule between the centres of its caps: a radius of 0.1 and a half extent
    // of 0.15 give a height of 0.3 and 0.5 from tip to tip. A sphere is a capsule of height 0.
    if (shape.radius > 0) return std::make_unique<btCapsuleShape>(shape.radius, shape.halfExtents.y * 2);
    return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, kThinnest)));
}

}  // namespace

// The body points to the compound and the compound to the shapes. Destruction runs from the bottom
// up, so nothing outlives what it points to.
struct SimulatedBody::Parts {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;
};

SimulatedBody::SimulatedBody(const Pose& pose, float mass, const std::vector<RoundedBox>& shapes)
    : parts(std::make_unique<Parts>()) {
    const Quat toLocal = glm::conjugate(pose.rotation);
    // The plain mean of the shapes' centres, whatever their sizes: centres at heights 0 and 1 give
    // 0.5.
    for (const RoundedBox& shape : shapes) centerOfMass += toLocal * (shape.center - pose.position);
    centerOfMass /= static_cast<float>(shapes.size());

    for (const RoundedBox& shape : shapes) {
        // Bullet takes the compound's origin as the centre of mass, so the shapes are laid out
        // around that point.
        const Vec3 offset = toLocal * (shape.center - pose.position) - centerOfMass;
        parts->shapes.push_back(MakeShape(shape));
        parts->compound.addChildShape(ToBullet(offset, toLocal * shape.rotation), parts->shapes.back().get());
    }

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &parts->compound);
    parts->compound.calculateLocalInertia(mass, info.m_localInertia);
    info.m_friction = kFriction;
    info.m_restitution = kBounce;
    parts->body = std::make_unique<btRigidBody>(info);
    // Posed before it joins the world; this also fills the previous pose, so PoseAt is valid
    // before any step.
    MoveTo(pose);
    World().addRigidBody(parts->body.get(), kBodyGroup, kRoadGroup);
}

SimulatedBody::~SimulatedBody() {
    // The world owns no joint: whichever of its two bodies goes first takes it out and deletes it. Taking
    // one out also takes it off both bodies' lists, so the list is copied first.
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    joints.reserve(static_cast<size_t>(parts->body->getNumConstraintRefs()));
    for (int i = 0; i < parts->body->getNumConstraintRefs(); ++i) joints.emplace_back(parts->body->getConstraintRef(i));
    for (const auto& joint : joints) World().removeConstraint(joint.get());
    World().removeRigidBody(parts->body.get());
}

void SimulatedBody::JoinTo(SimulatedBody& parent, const JointLimits& limits) {
    // The library's cone lies along x and is symmetrical: turn it onto the limb and centre it on the range.
    const Quat alongLimb = AngleAxis(90, kForward);
    // A bend from -10 to 90 turns the cone's axis by 40, and setLimit below then allows 50 to
    // either side.
    const Quat midBend = AngleAxis((limits.bend.x + limits.bend.y) / 2, kRight);
    const Pose parentPose = parent.PoseAt(1);
    // The joint sits at this body's origin as the two bodies stand now, so both must be in place
    // before they are joined.
    const Vec3 inParent = glm::conjugate(parentPose.rotation) * (PoseAt(1).position - parentPose.position);

    auto joint = std::make_unique<btConeTwistConstraint>(*parent.parts->body, *parts->body,
                                                         ToBullet(inParent - parent.centerOfMass, midBend * alongLimb),
                                                         ToBullet(-centerOfMass, alongLimb));
    // A gentle bias eases a limb that an animation left beyond its limit back, rather than kicking it.
    constexpr float kSoftness = 1, kBias = 0.1f;
    joint->setLimit(glm::radians(limits.sideways), glm::radians(limits.bend.y - limits.bend.x) / 2,
                    glm::radians(limits.twist), kSoftness, kBias);
    // The flag stops the two joined bodies from colliding with each other.
    World().addConstraint(joint.release(), true);
}

void SimulatedBody::WakeUp() { parts->body->activate(); }

void SimulatedBody::BeginStep(Vec3 velocity, Vec3 angularVelocity) {
    // Has to be read before the step, which overwrites the pose in Bullet.
    previous = PoseAt(1);
    parts->body->setLinearVelocity(ToBullet(velocity));
    parts->body->setAngularVelocity(ToBullet(angularVelocity));
}

Vec3 SimulatedBody::Velocity() const { return FromBullet(parts->body->getLinearVelocity()); }

Vec3 SimulatedBody::AngularVelocity() const { return FromBullet(parts->body->getAngularVelocity()); }

Pose SimulatedBody::PoseAt(float fraction) const {
    const Quat rotation = FromBullet(parts->body->getOrientation());
    // Takes the turned offset off again: with the centre of mass 0.5 up an upright body and now at
    // height 2, the object is at 1.5.
    const Vec3 position = FromBullet(parts->body->getCenterOfMassPosition()) - rotation * centerOfMass;
    if (fraction >= 1) return {position, rotation};
    return {Lerp(previous.position, position, fraction), Lerp(previous.rotation, rotation, fraction)};
}

void SimulatedBody::MoveTo(const Pose& pose) {
    // Both ends of the blend move, so the next frame does not draw the body sliding across the
    // jump.
    previous = pose;
    parts->body->setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * centerOfMass, pose.rotation));
    WakeUp();
}

// With 0 substeps Bullet takes exactly one step of this length, instead of cutting the time into
// its own fixed steps.
void StepSimulation(float seconds) { World().stepSimulation(seconds, 0); }
