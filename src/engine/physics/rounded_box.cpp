#include "engine/physics/rounded_box.h"

namespace {

constexpr float kTouch = 1e-3f;
constexpr int kMaxIterations = 24;

}  // namespace

Vec3 RoundedBox::ClosestCorePoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 clamped = glm::clamp(local, -halfExtents, halfExtents);
    // As an offset from the point, which stays exact even beside a box as long as the road.
    return point + rotation * (clamped - local);
}

Vec3 RoundedBox::ClosestPoint(Vec3 point) const { return MoveTowards(ClosestCorePoint(point), point, radius); }

bool RoundedBox::Overlaps(const RoundedBox& other) const {
    const float reach = radius + other.radius + kTouch;
    if (glm::distance(center, other.center) > reach + glm::length(halfExtents) + glm::length(other.halfExtents))
        return false;

    // Projecting back and forth between two convex shapes closes in on their nearest points.
    Vec3 there = other.center;
    for (int i = 0; i < kMaxIterations; ++i) {
        const Vec3 here = ClosestCorePoint(there);
        there = other.ClosestCorePoint(here);
        if (glm::distance(here, there) <= reach) return true;
    }
    return false;
}

// Each step advances to the plane that separates the sphere from the shape, so it never overshoots.
std::optional<RoundedBox::Contact> RoundedBox::Sweep(const Ray& ray, float sphereRadius, float maxDistance) const {
    Contact contact{.normal = -ray.direction};
    for (int i = 0; i < kMaxIterations; ++i) {
        const Vec3 position = ray.At(contact.distance);
        const Vec3 away = position - ClosestCorePoint(position);
        const float separation = glm::length(away);
        if (separation > kTouch) contact.normal = away / separation;

        const float gap = separation - radius - sphereRadius;
        if (gap <= kTouch) {
            contact.point = ClosestPoint(position);
            return contact;
        }
        const float approach = -glm::dot(ray.direction, contact.normal);
        if (!(approach > 1e-6f)) break;
        contact.distance += gap / approach;
        if (contact.distance > maxDistance) break;
    }
    return std::nullopt;
}
