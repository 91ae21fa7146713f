/*
 * Answers sphere casts and overlap tests from a RoundedBox built afresh from the object's pose and
 * scale on each call, so a moved object needs no update. Triggers keep the overlaps of their last
 * check and report just the newcomers.
 */
#include "engine/physics/collider.h"

#include "engine/scene/roster.h"

std::optional<RaycastHit> Collider::SphereCast(const Ray& ray, float sphereRadius, float maxDistance) {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const auto contact = WorldShape().Sweep(ray, sphereRadius, maxDistance);
    if (!contact) return std::nullopt;
    return RaycastHit{this, contact->point, contact->normal, contact->distance};
}

void Collider::OnEnable() { Roster<Collider>::Add(this); }

void Collider::ReportNewOverlaps() {
    const RoundedBox shape = WorldShape();
    std::vector<Ref<Collider>> now;
    Roster<Collider>::ForEach([&](Collider& other) {
        if (other.isTrigger || !(triggerMask & LayerBit(other.object->layer))) return;
        if (shape.Overlaps(other.WorldShape())) now.emplace_back(&other);
    });

    const std::vector<Ref<Collider>> before = std::exchange(overlapping, now);
    // Each is checked again, as a handler may have destroyed it. The list is local, so a handler
    // may also disable this trigger, which clears overlapping.
    for (Collider* other : now)
        if (other && std::ranges::find(before, other, &Ref<Collider>::Get) == before.end())
            OnTriggerEnter.RaiseGuarded(*other);
}

RoundedBox BoxCollider::WorldShape() const {
    return {object->ToWorld(center), object->Rotation(), glm::abs(size * object->WorldScale()) * 0.5f, 0};
}

RoundedBox SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(object->WorldScale());
    // A sphere stays round under uneven scale by taking the largest axis.
    return {object->ToWorld(center), kNoRotation, Vec3(0), radius * std::max({scale.x, scale.y, scale.z})};
}

RoundedBox CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(object->WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave half a metre each way; a capsule shorter than its caps becomes
    // a sphere.
    const float halfLength = std::max(0.0f, height * scale.y * 0.5f - worldRadius);
    return {object->ToWorld(center), object->Rotation(), Vec3(0, halfLength, 0), worldRadius};
}
