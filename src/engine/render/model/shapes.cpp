/*
 * Builds solids out of rings of points, which Loft joins one to the next and hands to
 * Surface::AddFace. Coinciding points are welded there and faces with too few corners dropped, so
 * the builders can emit collapsed rings and zero bevels without special cases. Cylinders, spheres,
 * domes and capsules are outlines turned round the y axis by Lathe. Plane and Disc are single
 * faces with no inside, so they fix their own winding. Taper and Roughen change a surface that is
 * already built.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Ring = std::vector<Vec3>;

constexpr float kTurn = 2 * kPi;
constexpr int kTorusTubeSides = 6;

// Joins rings of equal length into a closed solid. A ring may shrink to a line or a point.
Surface Loft(const std::vector<Ring>& rings, bool capped = true) {
    Surface surface;
    const size_t count = rings.front().size();
    for (size_t r = 1; r < rings.size(); ++r) {
        for (size_t i = 0; i < count; ++i) {
            const size_t next = (i + 1) % count;
            surface.AddFace({rings[r - 1][i], rings[r - 1][next], rings[r][next], rings[r][i]});
        }
    }
    if (capped) {
        // Runs backwards because the side faces pass along the first ring forwards. Neighbouring
        // faces must cross a shared edge in opposite directions, or TurnOutwards could not put
        // them all right with one reversal.
        surface.AddFace(Ring(rings.front().rbegin(), rings.front().rend()));
        surface.AddFace(rings.back());
    }
    surface.TurnOutwards();
    return surface;
}

// Starts half a step round, so that four sides make a square that is square to the axes.
Ring Circle(Vec3 centre, Vec3 a, Vec3 b, int sides) {
    // The radius reaches to the corners. With four sides and a radius of 1 they lie at 45, 135,
    // 225 and 315 degrees, so the flat sides are about 0.71 from the centre.
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = kTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.push_back(centre + a * std::cos(angle) + b * std::sin(angle));
    }
    return ring;
}

// Appends an arc of a lathe outline, between two latitudes given in turns.
void AddArc(std::vector<Vec2>& outline, float radius, float y, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        // Latitude 0 is the equator and 0.25 the top pole. Both ends are included, so 4 steps add
        // 5 points.
        const float latitude = kTurn * glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
        outline.emplace_back(radius * std::cos(latitude), y + radius * std::sin(latitude));
    }
}

// Turns a unit arc and stretches the points afterwards, which allows a different radius along each
// axis. Starting at latitude 0 makes the equator the first ring, and Loft closes it with a flat
// base.
Surface Ellipsoid(Vec3 radii, float fromLatitude, int steps, int sides) {
    std::vector<Vec2> outline;
    AddArc(outline, 1, 0, fromLatitude, 0.25f, steps);
    Surface surface = Shapes::Lathe(outline, sides);
    for (Vec3& point : surface.points) point *= radii;
    return surface;
}

// Gives eight points even for a corner of 0, since Loft needs rings of equal length. They then
// coincide in pairs and weld into a rectangle.
Ring Octagon(Vec2 half, float corner, float y) {
    const Vec2 in = half - corner;
    return {{half.x, y, in.y},   {in.x, y, half.y},   {-in.x, y, half.y}, {-half.x, y, in.y},
            {-half.x, y, -in.y}, {-in.x, y, -half.y}, {in.x, y, -half.y}, {half.x, y, -in.y}};
}

// Positive for an anticlockwise outline: (0,0), (1,0), (1,1), (0,1) gives 1, and the reverse order
// gives -1.
float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area / 2;
}

// Moves every edge of an anticlockwise outline inwards. Sharp tips move a limited way, or they would cross the shape.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    constexpr float kSharpestMitre = 0.25f;
    const auto inwards = [](Vec2 from, Vec2 to) {
        // The normal on the left of the edge. Two equal points give a zero vector instead of a
        // division by zero.
        return Vec2(from.y - to.y, to.x - from.x) / std::max(glm::distance(from, to), 1e-6f);
    };
    std::vector<Vec2> inset;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = inwards(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inwards(outline[i], outline[(i + 1) % count]);
        // A square corner has a dot product of 0 and moves by the distance along both normals; a
        // straight run has 1 and moves by it once. The lower limit on the divisor keeps any corner
        // within about 2.8 times the distance.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
    }
    return inset;
}

}  // namespace

Surface Shapes::Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // Limited so that opposite bevels cannot cross. A box of size 2 with a bevel of 0.1 gets
    // squares of half width 0.9 at y -1 and 1, and octagons of half width 1 at y -0.9 and 0.9.
    const float edge = std::min({bevel, half.x, half.y, half.z});
    const Vec2 full(half.x, half.z);
    return Loft({Octagon(full - edge, 0, -half.y), Octagon(full, edge, edge - half.y),
                 Octagon(full, edge, half.y - edge), Octagon(full - edge, 0, half.y)});
}

Surface Shapes::Cylinder(float radius, float height, float bevel, int sides) {
    const float half = height / 2;
    const float edge = std::min({bevel, radius, half});
    return Lathe({{radius - edge, -half}, {radius, edge - half}, {radius, half - edge}, {radius - edge, half}}, sides);
}

// The steps are about as long as the sides are wide: 8 sides give 4 steps of 45 degrees here, and
// 2 in Dome.
Surface Shapes::Sphere(Vec3 radii, int sides) { return Ellipsoid(radii, -0.25f, std::max(2, (sides + 1) / 2), sides); }

Surface Shapes::Dome(Vec3 radii, int sides) { return Ellipsoid(radii, 0, std::max(2, (sides + 2) / 4), sides); }

Surface Shapes::Capsule(float radius, float height, int sides) {
    // Half the length of the straight wall, which Loft makes between the two arcs. Radius 1 and
    // height 5 give 1.5; a height below twice the radius gives 0, and so a plain sphere.
    const float shaft = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> outline;
    AddArc(outline, radius, -shaft, -0.25f, 0, steps);
    AddArc(outline, radius, shaft, 0, 0.25f, steps);
    return Lathe(outline, sides);
}

Surface Shapes::Lathe(const std::vector<Vec2>& outline, int sides) {
    std::vector<Ring> rings;
    rings.reserve(outline.size());
    for (Vec2 point : outline) rings.push_back(Circle({0, point.y, 0}, {0, 0, point.x}, {point.x, 0, 0}, sides));
    // An outline that ends on its first point is a closed cross-section. Its end rings meet, and
    // caps would be walls inside the solid.
    const bool isLoop = outline.front() == outline.back();
    return Loft(rings, !isLoop);
}

Surface Shapes::Extrude(std::vector<Vec2> outline, float depth, float bevel, int across, int up) {
    // Inset takes the left of each edge as the inside, which holds only for an anticlockwise
    // outline.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const auto ringAt = [across, up](const std::vector<Vec2>& points, float offset) {
        Ring ring;
        for (Vec2 point : points) {
            // Fills all three coordinates with the offset; the two lines below overwrite all but
            // the depth axis, so `across` and `up` must differ.
            Vec3& placed = ring.emplace_back(offset);
            placed[across] = point.x;
            placed[up] = point.y;
        }
        return ring;
    };
    const std::vector<Vec2> face = Inset(outline, bevel);
    const float half = depth / 2;
    // A depth of 1 and a bevel of 0.1 put the rings at -0.5, -0.4, 0.4 and 0.5. A bevel beyond
    // half the depth brings both rims together at 0.
    const float rim = std::max(0.0f, half - bevel);
    return Loft({ringAt(face, -half), ringAt(outline, -rim), ringAt(outline, rim), ringAt(face, half)});
}

Surface Shapes::Torus(float radius, float thickness, float arc, int sides) {
    std::vector<Ring> rings;
    for (int i = 0; i <= sides; ++i) {
        const float angle = glm::radians(arc) * static_cast<float>(i) / static_cast<float>(sides);
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        rings.push_back(Circle(out * radius, out * thickness, {0, thickness, 0}, kTorusTubeSides));
    }
    // After a full turn the last ring lands on the first and is welded to it, so there are no ends
    // to cap.
    return Loft(rings, arc < 360);
}

Surface Shapes::Tube(const std::vector<Vec4>& path, int sides) {
    const auto heading = [&path](size_t from, size_t to) {
        const Vec3 step = Vec3(path[to]) - Vec3(path[from]);
        return step / std::max(glm::length(step), 1e-6f);
    };
    std::vector<Ring> rings;
    // Any start will do that is not parallel to the path, or the projection below would leave
    // nothing to normalize. The path needs at least two points.
    Vec3 side = std::abs(heading(0, 1).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // The mean of the directions in and out, so that a bend is mitred. At either end one of
        // the two is zero and the other decides.
        const Vec3 along = glm::normalize(heading(i > 0 ? i - 1 : 0, i) + heading(i, std::min(i + 1, path.size() - 1)));
        // Carrying the side vector from ring to ring keeps the tube from twisting.
        side = glm::normalize(side - along * glm::dot(side, along));
        rings.push_back(Circle(Vec3(path[i]), side * path[i].w, glm::cross(along, side) * path[i].w, sides));
    }
    return Loft(rings);
}

Surface Shapes::Plane(Vec2 size) {
    const Vec2 half = size / 2.0f;
    Surface surface;
    // This order makes the face look up along y, as does the order of z before x in Disc.
    surface.AddFace({{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}});
    return surface;
}

Surface Shapes::Disc(Vec2 radii, int sides) {
    Surface surface;
    surface.AddFace(Circle(Vec3(0), {0, 0, radii.y}, {radii.x, 0, 0}, sides));
    return surface;
}

void Shapes::Taper(Surface& surface, Vec2 topScale, Vec2 topShift) {
    const Bounds bounds = surface.GetBounds();
    // A flat surface has no height to scale by and would divide by zero.
    if (bounds.Size().y <= 0) return;
    Surface tapered;
    for (const Surface::Face& face : surface.faces) {
        Ring corners;
        for (int index : face) {
            const Vec3 point = surface.points[index];
            const float height = (point.y - bounds.min.y) / bounds.Size().y;
            // With a top scale of 0.5 and a shift of 1, a point at x 2 halfway up goes to 2 * 0.75
            // + 0.5 = 2.
            const Vec2 side = Vec2(point.x, point.z) * glm::mix(Vec2(1), topScale, height) + topShift * height;
            corners.emplace_back(side.x, point.y, side.y);
        }
        tapered.AddFace(corners);  // a top that shrinks to an edge or a point loses its empty faces here
    }
    surface = std::move(tapered);
}

void Shapes::Roughen(Surface& surface, float distance, unsigned seed) {
    std::mt19937 generator(seed);
    // Gives -1 to 1 in steps of 0.001, times the distance. Taking the generator's raw output
    // matters: the standard distributions may differ between libraries, and the same seed would
    // then give other shapes.
    const auto shake = [&] { return (static_cast<float>(generator() % 2001) / 1000 - 1) * distance; };
    // Moves the shared points and not the corners of each face, so neighbouring faces stay joined.
    for (Vec3& point : surface.points) {
        for (int axis = 0; axis < 3; ++axis) point[axis] += shake();
    }
}
