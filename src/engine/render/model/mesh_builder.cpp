/*
 * Appends a surface to a mesh as indexed triangles. AppendSurface places the points and goes over
 * the faces twice: first to gather the area normals round each point, then to make vertices and
 * indices. The first pass must finish before the second, as a smooth normal depends on the other
 * faces at its point. Vertices are shared only within one call, so separate surfaces never blend.
 */
#include "engine/render/model/mesh_builder.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace {

constexpr float kCreaseCosine = 0.4226f;  // edges sharper than 65 degrees stay sharp
constexpr float kSameDirection = 0.9995f;

uint8_t BoneIndex(Mesh& mesh, const std::string& bone) {
    const auto index = std::ranges::find(mesh.bones, bone) - mesh.bones.begin();
    // Reached only by a new name when the list is full; listed bones are still found. An empty
    // name finds entry 0.
    if (index == Mesh::kMaxBones) throw std::length_error(fmt::format("more than {} bones", Mesh::kMaxBones - 1));
    if (index == std::ssize(mesh.bones)) mesh.bones.push_back(bone);
    return static_cast<uint8_t>(index);
}

// Inside-out after a reflection unless its faces are reversed.
Surface Placed(Surface surface, const Mat4& placement) {
    for (Vec3& point : surface.points) point = placement * Vec4(point, 1);
    if (glm::determinant(glm::mat3(placement)) < 0) {
        for (Surface::Face& face : surface.faces) std::ranges::reverse(face);
    }
    return surface;
}

// Weighting by area keeps the broad faces of a bevelled shape flat and rounds only its edges.
Vec3 SmoothNormal(Vec3 faceNormal, const std::vector<Vec3>& areaNormalsAround) {
    Vec3 sum(0);
    for (Vec3 other : areaNormalsAround) {
        // Multiplying by the length avoids dividing by it, and a face without area adds nothing.
        // The face's own normal passes, so the sum is not zero.
        if (glm::dot(faceNormal, other) > kCreaseCosine * glm::length(other)) sum += other;
    }
    return glm::normalize(sum);
}

// `madeHere` lists the vertices already made at the same point, one of which may serve.
uint16_t VertexIndex(Mesh& mesh, std::vector<uint16_t>& madeHere, const MeshVertex& vertex) {
    for (uint16_t index : madeHere) {
        // Comparing normals is enough: at one point of one surface, the position, colour, glow and
        // bone are the same.
        if (glm::dot(mesh.vertices[index].normal, vertex.normal) > kSameDirection) return index;
    }
    // Allows 65535 vertices, so the highest index is 65534.
    if (mesh.vertices.size() == std::numeric_limits<uint16_t>::max()) throw std::length_error("too many vertices");
    if (mesh.vertices.empty()) mesh.bounds = {vertex.position, vertex.position};
    mesh.bounds.Include(vertex.position);
    mesh.vertices.push_back(vertex);
    return madeHere.emplace_back(static_cast<uint16_t>(mesh.vertices.size() - 1));
}

}  // namespace

void AppendSurface(Mesh& mesh, const Surface& surface, const Mat4& placement, const Paint& paint,
                   const std::vector<Vec3>& omitted) {
    const Surface placed = Placed(surface, placement);
    // Measured before placement, so a gradient runs up the shape's own y and turns with it.
    const Bounds extent = surface.GetBounds();
    const uint8_t bone = BoneIndex(mesh, paint.bone);
    const auto glow = static_cast<uint8_t>(Clamp01(paint.glow) * 255);

    std::vector<std::vector<Vec3>> around(placed.points.size());
    for (const Surface::Face& face : placed.faces) {
        const Vec3 areaNormal = placed.AreaNormal(face);
        for (int point : face) around[point].push_back(areaNormal);
    }

    std::vector<std::vector<uint16_t>> made(placed.points.size());
    for (const Surface::Face& face : placed.faces) {
        const Vec3 areaNormal = placed.AreaNormal(face);
        // Too small to give a reliable direction when normalised.
        if (glm::dot(areaNormal, areaNormal) < 1e-18f) continue;
        const Vec3 normal = glm::normalize(areaNormal);
        // Tested after placement, so the directions are the finished model's. Faces left out have
        // still shaped their neighbours' smooth normals.
        if (std::ranges::any_of(omitted, [&](Vec3 way) { return glm::dot(way, normal) > kSameDirection; })) continue;

        std::vector<uint16_t> corners;
        for (int point : face) {
            const float height = InverseLerp(extent.min.y, extent.max.y, surface.points[point].y);
            const MeshVertex vertex{placed.points[point], paint.smooth ? SmoothNormal(normal, around[point]) : normal,
                                    PackColor(glm::mix(paint.bottom, paint.top, height)), glow, bone};
            corners.push_back(VertexIndex(mesh, made[point], vertex));
        }
        for (const auto& triangle : placed.Triangulate(face)) {
            // Triangles number the corners within the face; `corners` turns those into mesh
            // indices.
            for (int corner : triangle) mesh.indices.push_back(corners[corner]);
        }
    }
}
