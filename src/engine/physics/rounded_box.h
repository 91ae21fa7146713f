// The one shape behind every collider: all points within a radius of a box. A sphere has no
// extents, a capsule has them on one axis, and a plain box has no radius.
#pragma once

#include <optional>

#include "engine/base/maths.h"

// In world space.
struct RoundedBox {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};
    float radius = 0;

    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    // The closest point of the inner box, before the radius is added.
    Vec3 ClosestCorePoint(Vec3 point) const;
    bool Overlaps(const RoundedBox& other) const;

    struct Contact {
        float distance = 0;  // along the ray
        Vec3 point{0};
        Vec3 normal{0};
    };
    // Where a sphere moving along the ray first touches; at distance 0 if it starts in touch.
    std::optional<Contact> Sweep(const Ray& ray, float sphereRadius, float maxDistance) const;
};
