/*
 * Collects faces over one shared list of points and cuts them into triangles. AddFace does the
 * welding that joins neighbouring faces, and AreaNormal serves both TurnOutwards, to tell inside
 * from outside, and Triangulate, to tell which way a corner bends.
 */
#include "engine/render/model/surface.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float kWeldDistance = 1e-5f;

bool TurnsLeft(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return glm::dot(glm::cross(b - a, c - a), normal) > 0; }

// A point on an edge counts as enclosed, because only a point strictly outside some edge is ruled
// out.
bool Encloses(Vec3 a, Vec3 b, Vec3 c, Vec3 point, Vec3 normal) {
    return !TurnsLeft(b, a, point, normal) && !TurnsLeft(c, b, point, normal) && !TurnsLeft(a, c, point, normal);
}

}  // namespace

void Surface::AddFace(const std::vector<Vec3>& corners) {
    Face face;
    for (Vec3 corner : corners) {
        const auto same = [corner](Vec3 point) {
            const Vec3 gap = point - corner;
            return glm::dot(gap, gap) < kWeldDistance * kWeldDistance;
        };
        const int index = static_cast<int>(std::ranges::find_if(points, same) - points.begin());
        if (index == std::ssize(points)) points.push_back(corner);
        // Repeated corners collapse: a quad whose last two corners coincide becomes a triangle,
        // and one squeezed to a line is dropped below.
        if (std::ranges::find(face, index) == face.end()) face.push_back(index);
    }
    if (face.size() >= 3) faces.push_back(std::move(face));
}

void Surface::TurnOutwards() {
    float volume = 0;
    // Adds up six times the signed volume, so a closed unit cube gives 6, or -6 when inside out.
    // An open surface has no such meaning.
    for (const Face& face : faces) volume += glm::dot(AreaNormal(face), points[face[0]]);
    if (volume >= 0) return;
    for (Face& face : faces) std::ranges::reverse(face);
}

Vec3 Surface::AreaNormal(const Face& face) const {
    Vec3 normal(0);
    const Vec3 origin = points[face[0]];
    for (size_t i = 2; i < face.size(); ++i) {
        // In a concave face some of these triangles point the other way and cancel the excess, so
        // the sum is still right.
        normal += glm::cross(points[face[i - 1]] - origin, points[face[i]] - origin);
    }
    return normal;
}

std::vector<std::array<int, 3>> Surface::Triangulate(const Face& face) const {
    const Vec3 normal = AreaNormal(face);
    std::vector<int> left(face.size());
    std::iota(left.begin(), left.end(), 0);

    const auto cornerAt = [&](size_t i) {
        const size_t count = left.size();
        return std::array{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    };
    const auto isEar = [&](std::array<int, 3> ear) {
        const Vec3 a = points[face[ear[0]]], b = points[face[ear[1]]], c = points[face[ear[2]]];
        return TurnsLeft(a, b, c, normal) && std::ranges::none_of(left, [&](int other) {
                   return std::ranges::find(ear, other) == ear.end() && Encloses(a, b, c, points[face[other]], normal);
               });
    };

    std::vector<std::array<int, 3>> triangles;
    // Cuts off one corner at a time, so a face of n corners gives n - 2 triangles, each wound like
    // the face.
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner goes instead, so this always ends.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

Bounds Surface::GetBounds() const {
    if (points.empty()) return {};
    // Starts from a real point, since an empty box at the origin would stretch the bounds to
    // include it.
    Bounds bounds{points[0], points[0]};
    for (Vec3 point : points) bounds.Include(point);
    return bounds;
}
