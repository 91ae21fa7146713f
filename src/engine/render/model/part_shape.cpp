/*
 * Turns one part of a recipe into a surface that is not yet placed. PlainShape picks the shape by
 * the first key it finds, reads its members and passes a maker to Shape, which calls it only when
 * building. ReadPartShape then applies taper, skew and roughness to the result. Bad values are
 * therefore reported even when no surface is wanted.
 */
#include "engine/render/model/part_shape.h"

#include "engine/render/model/shapes.h"

namespace {

int Sides(const DataNode& part, int fallback) {
    const int sides = part.Get("sides", fallback);
    part.Check(sides >= 3 && sides <= 64, "sides must be from 3 to 64");
    return sides;
}

template <class Point>
std::vector<Point> Points(const DataNode& node, size_t fewest) {
    auto points = node.As<std::vector<Point>>();
    if (points.size() < fewest) node.Fail(fmt::format("needs at least {} points", fewest));
    return points;
}

// The members are read, and so checked, whether or not the surface is then made.
template <class Make>
PartShape Shape(bool builds, bool isRound, const Make& make) {
    // The maker runs here or not at all, so callers may let it capture their locals by reference.
    return {builds ? make() : Surface{}, isRound};
}

PartShape Extrusion(const DataNode& part, const DataNode& outline, bool builds) {
    // Each pair names the axes along which the outline's x and y run. With no plane given it is
    // "zy", which becomes axes 2 and 1, so the outline lies along z and y.
    constexpr std::array kPlanes{"zy", "xy", "xz"};
    const auto plane = part.Find("plane");
    const char* axes = kPlanes[plane ? plane->OneOf(kPlanes) : 0];
    const auto points = Points<Vec2>(outline, 3);
    const float depth = part.Get("depth", 0.1f), bevel = part.Get("bevel", 0.0f);
    return Shape(builds, false, [&] { return Shapes::Extrude(points, depth, bevel, axes[0] - 'x', axes[1] - 'x'); });
}

PartShape PlainShape(const DataNode& part, bool builds) {
    if (const auto size = part.Find("box")) {
        const auto box = size->As<Vec3>();
        const float bevel = part.Get("bevel", 0.0f);
        return Shape(builds, false, [&] { return Shapes::Box(box, bevel); });
    }
    // Must be tried before "plane", which is a shape of its own below but names the axes of an
    // extrusion. The other way round, such a part would be read as a flat plane.
    if (const auto outline = part.Find("extrude")) return Extrusion(part, *outline, builds);
    if (const auto size = part.Find("plane")) {
        const auto plane = size->As<Vec2>();
        return Shape(builds, false, [&] { return Shapes::Plane(plane); });
    }
    if (const auto radii = part.Find("disc")) {
        const auto disc = radii->As<Vec2>();
        const int sides = Sides(part, 10);
        return Shape(builds, false, [&] { return Shapes::Disc(disc, sides); });
    }
    if (const auto radii = part.Find("sphere")) {
        const auto sphere = radii->As<Vec3>();
        const int sides = Sides(part, 10);
        return Shape(builds, true, [&] { return Shapes::Sphere(sphere, sides); });
    }
    if (const auto radii = part.Find("dome")) {
        const auto dome = radii->As<Vec3>();
        const int sides = Sides(part, 10);
        return Shape(builds, true, [&] { return Shapes::Dome(dome, sides); });
    }
    if (const auto outline = part.Find("lathe")) {
        const auto points = Points<Vec2>(*outline, 2);
        const int sides = Sides(part, 10);
        return Shape(builds, true, [&] { return Shapes::Lathe(points, sides); });
    }
    if (const auto path = part.Find("tube")) {
        const auto points = Points<Vec4>(*path, 2);
        const int sides = Sides(part, 6);
        return Shape(builds, true, [&] { return Shapes::Tube(points, sides); });
    }

    // The shapes from here on take two numbers and share this variable; the first key present
    // fills it and returns.
    Vec2 size(0);
    if (part.Read("cylinder", size)) {
        const float bevel = part.Get("bevel", 0.0f);
        const int sides = Sides(part, 8);
        return Shape(builds, true, [&] { return Shapes::Cylinder(size.x, size.y, bevel, sides); });
    }
    if (part.Read("cone", size)) {
        const int sides = Sides(part, 8);
        // A lathe outline of two points, centred on the origin: size (1, 2) goes from radius 1 at
        // height -1 to radius 0 at height 1.
        return Shape(builds, true, [&] { return Shapes::Lathe({{size.x, -size.y / 2}, {0, size.y / 2}}, sides); });
    }
    if (part.Read("capsule", size)) {
        const int sides = Sides(part, 8);
        return Shape(builds, true, [&] { return Shapes::Capsule(size.x, size.y, sides); });
    }
    if (part.Read("torus", size)) {
        const float arc = part.Get("arc", 360.0f);
        const int sides = Sides(part, 12);
        return Shape(builds, true, [&] { return Shapes::Torus(size.x, size.y, arc, sides); });
    }
    // Fail does not return, so no shape has to follow it.
    part.Fail("a part needs a shape, a group or a use");
}

}  // namespace

PartShape ReadPartShape(const DataNode& part, unsigned roughSeed, bool builds) {
    PartShape shape = PlainShape(part, builds);
    // Either member is enough, and the other then takes its neutral value. Without building, this
    // works on an empty surface, but the members are still read.
    if (part.Has("taper") || part.Has("skew"))
        Shapes::Taper(shape.surface, part.Get("taper", Vec2(1)), part.Get("skew", Vec2(0)));
    // Comes after the taper, so the roughness is not itself narrowed or skewed.
    if (const auto rough = part.Find("rough")) Shapes::Roughen(shape.surface, rough->As<float>(), roughSeed);
    return shape;
}
