// The bare geometry of one part of a model, before it is placed, coloured and given normals.
#pragma once

#include <array>
#include <vector>

#include "engine/render/bounds.h"

struct Surface {
    // Corners by index into `points`, in the order that makes cross(b - a, c - a) point outwards.
    using Face = std::vector<int>;

    std::vector<Vec3> points;
    std::vector<Face> faces;

    // Corners that coincide are shared, and a face left with fewer than three is dropped.
    void AddFace(const std::vector<Vec3>& corners);
    // Reverses every face of a closed surface that was built inside out.
    void TurnOutwards();

    // Perpendicular to the face, and twice its area long.
    Vec3 AreaNormal(const Face& face) const;
    // Triangles as positions within `face`, which may be concave.
    std::vector<std::array<int, 3>> Triangulate(const Face& face) const;
    Bounds GetBounds() const;
};
