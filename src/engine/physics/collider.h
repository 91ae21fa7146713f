// Shapes that rays and casts can hit. A collider follows its object's pose, scale and layer at
// every moment, and counts only while it is active and enabled.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rounded_box.h"
#include "engine/scene/component.h"

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};  // on the collider
    Vec3 normal{0};
    float distance = 0;
};

class Collider : public Component {
public:
    Vec3 center{0};  // in the object's space

    // A trigger is still hit by casts, but gives a rigid body no shape. In each fixed step it
    // reports the solid colliders of the masked layers that have come to overlap it.
    bool isTrigger = false;
    LayerMask triggerMask = kAllLayers;
    Event<Collider&> OnTriggerEnter;

    virtual RoundedBox WorldShape() const = 0;

    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 worldPoint) const { return WorldShape().ClosestPoint(worldPoint); }
    // Against this collider alone; a disabled one is never hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) { return SphereCast(ray, 0, maxDistance); }
    std::optional<RaycastHit> SphereCast(const Ray& ray, float sphereRadius, float maxDistance);

    // For Physics::Step.
    void ReportNewOverlaps();

private:
    void OnEnable() override;
    void OnDisable() override { overlapping.clear(); }

    std::vector<Ref<Collider>> overlapping;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    RoundedBox WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    RoundedBox WorldShape() const override;
};

// Stands along the object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // from tip to tip

    RoundedBox WorldShape() const override;
};
