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

Surface Extrusion(const DataNode& part, const DataNode& outline) {
    constexpr std::array kPlanes{"zy", "xy", "xz"};
    const auto plane = part.Find("plane");
    const char* axes = kPlanes[plane ? plane->OneOf(kPlanes) : 0];
    return Shapes::Extrude(Points<Vec2>(outline, 3), part.Get("depth", 0.1f), part.Get("bevel", 0.0f), axes[0] - 'x',
                           axes[1] - 'x');
}

PartShape PlainShape(const DataNode& part) {
    if (const auto size = part.Find("box")) return {Shapes::Box(size->As<Vec3>(), part.Get("bevel", 0.0f))};
    if (const auto outline = part.Find("extrude")) return {Extrusion(part, *outline)};
    if (const auto size = part.Find("plane")) return {Shapes::Plane(size->As<Vec2>())};
    if (const auto radii = part.Find("disc")) return {Shapes::Disc(radii->As<Vec2>(), Sides(part, 10))};
    if (const auto radii = part.Find("sphere")) return {Shapes::Sphere(radii->As<Vec3>(), Sides(part, 10)), true};
    if (const auto radii = part.Find("dome")) return {Shapes::Dome(radii->As<Vec3>(), Sides(part, 10)), true};
    if (const auto outline = part.Find("lathe"))
        return {Shapes::Lathe(Points<Vec2>(*outline, 2), Sides(part, 10)), true};
    if (const auto path = part.Find("tube")) return {Shapes::Tube(Points<Vec4>(*path, 2), Sides(part, 6)), true};

    Vec2 size(0);
    if (part.Read("cylinder", size))
        return {Shapes::Cylinder(size.x, size.y, part.Get("bevel", 0.0f), Sides(part, 8)), true};
    if (part.Read("cone", size)) return {Shapes::Lathe({{size.x, -size.y / 2}, {0, size.y / 2}}, Sides(part, 8)), true};
    if (part.Read("capsule", size)) return {Shapes::Capsule(size.x, size.y, Sides(part, 8)), true};
    if (part.Read("torus", size))
        return {Shapes::Torus(size.x, size.y, part.Get("arc", 360.0f), Sides(part, 12)), true};
    part.Fail("a part needs a shape, a group or a use");
}

}  // namespace

PartShape ReadPartShape(const DataNode& part, unsigned roughSeed) {
    PartShape shape = PlainShape(part);
    if (part.Has("taper") || part.Has("skew"))
        Shapes::Taper(shape.surface, part.Get("taper", Vec2(1)), part.Get("skew", Vec2(0)));
    if (const auto rough = part.Find("rough")) Shapes::Roughen(shape.surface, rough->As<float>(), roughSeed);
    return shape;
}
