/*
 * Splits what renderers submit into solid and see-through items, which refer by index to shared
 * arrays of matrices, vertices and indices. Toon meshes are kept as pointers with their matrices;
 * other meshes and effects become world-space vertices at once, in runs that BeginEffect opens.
 * Geometry goes to the last see-through item, so a run has to be finished before another item
 * joins that list. Reset comes first for each camera, since culling, distances and the test for
 * far sides read its view.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh.h"

namespace {

Vec3 Transformed(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace

void DrawList::Reset(const View& newView) {
    view = newView;
    viewProjection = view.ViewProjection();
    sortingOrder = 0;
    solid.clear();
    seeThrough.clear();
    matrices.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::IsVisible(const Bounds& bounds, const Mat4& toWorld) const {
    // The rows of the matrix give the six planes of the view in the box's own space.
    const Mat4 rows = glm::transpose(viewProjection * toWorld);
    const Vec4 centre(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // In clip space a point is inside while x, y and z each lie between -w and w, so the w row
        // plus or minus an axis row is a plane that is positive inside.
        for (Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // This is the plane's value at the box's corner farthest along its normal; if even
            // that is negative, the whole box is outside. Only the sign matters, so the planes
            // need no normalizing. A box beyond a corner of the view may still pass.
            if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
    }
    return true;
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material) {
    if (material.alpha * material.tint.a <= 0 || !IsVisible(mesh.bounds, toWorld)) return;
    if (material.shading == Shading::Toon) {
        AddToon(mesh, {&toWorld, 1}, material, false);
    } else {
        AddUnlit(mesh, toWorld, material);
    }
}

void DrawList::AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> bones, const Material& material) {
    // The bounds are tried under each bone and one hit is enough, as bones can carry the box to
    // different places. With no bones nothing is added, so AddToon can rely on a last matrix.
    const auto mayShow = [&](const Mat4& bone) { return IsVisible(mesh.bounds, bone); };
    if (material.alpha * material.tint.a > 0 && std::ranges::any_of(bones, mayShow))
        AddToon(mesh, bones, material, true);
}

void DrawList::AddToon(const Mesh& mesh, std::span<const Mat4> toWorld, const Material& material, bool skinned) {
    // Depth along the view's forward axis, not the straight distance, as in BeginEffect, so that
    // the two kinds of item compare. A skinned mesh is measured under its last bone.
    const float distance = glm::dot(Transformed(toWorld.back(), mesh.bounds.Center()) - view.eye, view.forward);
    (material.alpha * material.tint.a < 1 ? seeThrough : solid)
        .push_back({sortingOrder, distance, matrices.size(), toWorld.size(), &mesh, &material, skinned});
    // Only after the item has recorded matrices.size() as its `first`; the other way round it
    // would point past its own matrices.
    matrices.insert(matrices.end(), toWorld.begin(), toWorld.end());
}

void DrawList::AddUnlit(const Mesh& mesh, const Mat4& toWorld, const Material& material) {
    BeginEffect({material.baseMap.texture, material.shading == Shading::Additive},
                Transformed(toWorld, mesh.bounds.Center()));
    const auto base = static_cast<uint32_t>(vertices.size());
    // The floor keeps a mesh that is flat along x or y from dividing by zero in its uvs.
    const Vec2 size = glm::max(Vec2(mesh.bounds.Size()), Vec2(1e-6f));
    // Vertex colours are bytes, hence the 255: a byte of 255 under a tint of 0.5 comes to 0.5.
    const Vec4 tint = Rgba(material.tint) * Vec4(1, 1, 1, material.alpha) / 255.0f;
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec4 color = Vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) * tint;
        AddVertex({Transformed(toWorld, vertex.position),
                   material.baseMap.Uv(Vec2(vertex.position - mesh.bounds.min) / size),
                   {color.r, color.g, color.b, color.a}});
    }

    // Effects are two-sided and write no depth, so a mesh's far side has to be left out here.
    const float handedness = glm::determinant(glm::mat3(toWorld));
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const uint32_t a = base + mesh.indices[i], b = base + mesh.indices[i + 1], c = base + mesh.indices[i + 2];
        const Vec3 corner = vertices[a].position;
        const Vec3 normal = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
        // Keeps triangles whose corners run counter-clockwise as seen from the eye. A mirroring
        // matrix reverses that winding, and its negative determinant turns the sign back.
        // Triangles seen edge-on are dropped.
        if (glm::dot(normal, view.eye - corner) * handedness > 0) AddIndices({a, b, c});
    }
}

void DrawList::BeginEffect(const EffectStyle& style, Vec3 position) {
    seeThrough.push_back({.order = sortingOrder,
                          .distance = glm::dot(position - view.eye, view.forward),
                          .first = indices.size(),
                          .style = style});
}

void DrawList::AddTriangle(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c) {
    AddIndices({AddVertex(a), AddVertex(b), AddVertex(c)});
}

void DrawList::AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d) {
    const uint32_t first = AddVertex(a), second = AddVertex(b), third = AddVertex(c), fourth = AddVertex(d);
    AddIndices({first, second, third, first, third, fourth});
}

void DrawList::AddSprite(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, const TextureRegion& region) {
    AddQuad({centre - halfRight - halfUp, region.Uv({0, 0}), color},
            {centre - halfRight + halfUp, region.Uv({0, 1}), color},
            {centre + halfRight + halfUp, region.Uv({1, 1}), color},
            {centre + halfRight - halfUp, region.Uv({1, 0}), color});
}

uint32_t DrawList::AddVertex(const EffectVertex& vertex) {
    // AddIndices raises the last item's count, which for a toon mesh is its number of matrices, so
    // a mesh there must not be mistaken for a run.
    if (seeThrough.empty() || seeThrough.back().mesh) throw std::logic_error("Effect geometry needs BeginEffect first");
    const Vec4 color = glm::clamp(Rgba(vertex.color), 0.0f, 1.0f);
    // Half-transparent red is stored as (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive. Zero
    // alpha hides nothing behind it under a premultiplied blend, so one blend can serve both
    // kinds.
    const Vec4 premultiplied(Vec3(color) * color.a, seeThrough.back().style.additive ? 0 : color.a);
    vertices.push_back({vertex.position, vertex.uv, PackColor(premultiplied)});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void DrawList::AddIndices(std::initializer_list<uint32_t> added) {
    indices.insert(indices.end(), added);
    seeThrough.back().count += added.size();
}
