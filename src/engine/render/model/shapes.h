// The shapes that model recipes are made of. Each is centred on the origin with its axis along y, unless its points
// say otherwise; docs/content/models.md describes them.
#pragma once

#include "engine/render/model/surface.h"

namespace Shapes {

Surface Box(Vec3 size, float bevel);
Surface Cylinder(float radius, float height, float bevel, int sides);
Surface Sphere(Vec3 radii, int sides);
Surface Dome(Vec3 radii, int sides);
Surface Capsule(float radius, float height, int sides);
// `outline` holds (radius, y) pairs.
Surface Lathe(const std::vector<Vec2>& outline, int sides);
// The outline's two coordinates run along the axes `across` and `up` (0 to 2); the depth runs along the third.
Surface Extrude(std::vector<Vec2> outline, float depth, float bevel, int across, int up);
Surface Torus(float radius, float thickness, float arc, int sides);
// `path` holds (x, y, z, radius).
Surface Tube(const std::vector<Vec4>& path, int sides);
Surface Plane(Vec2 size);
Surface Disc(Vec2 radii, int sides);

// Scales and shifts each point sideways in proportion to its height in the shape.
void Taper(Surface& surface, Vec2 topScale, Vec2 topShift);
// Moves each point by up to `distance` along each axis; the same seed gives the same result.
void Roughen(Surface& surface, float distance, unsigned seed);

}  // namespace Shapes
