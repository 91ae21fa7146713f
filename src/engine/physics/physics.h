// Queries against all colliders, and the steps that move loose bodies and fire triggers.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = kAllLayers);

// Every collider that the moving sphere touches, nearest first. Those it starts in come at distance
// 0, also for a cast of no length or direction.
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                      LayerMask mask = kAllLayers);

// For the frame loop: once in each fixed step, and once a frame after the last of them.
void Step();
void PlaceBodies();

}  // namespace Physics
