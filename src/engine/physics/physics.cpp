/*
 * Casts test the colliders in the roster one by one; Raycast is a sphere cast of radius 0 that
 * keeps the first hit, and so relies on the sort by distance. Step moves bodies before triggers
 * look, so they see this step's positions.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/roster.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    const std::vector<RaycastHit> hits = SphereCastAll(ray.origin, 0, ray.direction, maxDistance, mask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                               LayerMask mask) {
    // Whatever direction comes with no distance is dropped, so Collide may pass a particle that
    // has not moved.
    const Ray ray{origin, distance > 0 ? Normalized(direction) : Vec3(0)};
    std::vector<RaycastHit> hits;
    Roster<Collider>::ForEach([&](Collider& collider) {
        if (!(mask & LayerBit(collider.object->layer))) return;
        if (const auto hit = collider.SphereCast(ray, radius, distance)) hits.push_back(*hit);
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void Physics::Step() {
    RigidBody::StepAll();
    Roster<Collider>::ForEach([](Collider& collider) {
        if (collider.isTrigger) collider.ReportNewOverlaps();
    });
}

void Physics::PlaceBodies() { RigidBody::PlaceAll(Time::FixedStepFraction()); }
