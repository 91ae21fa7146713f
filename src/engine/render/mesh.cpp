/*
 * Looks up a mesh's named points and draws it from buffers made at its first draw. Draw takes an
 * empty vertex array handle to mean that nothing is uploaded yet, and Upload then fills all three
 * handles. The index count still comes from the vector, so it must stay as it was uploaded.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>

#include "engine/render/gpu/gl.h"
#include "engine/render/render_stats.h"

const Mesh& Mesh::Quad() {
    static const Mesh quad = [] {
        Mesh mesh;
        // Clockwise from +z, so counter-clockwise from -z, the side its normals face.
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh.vertices.push_back({Vec3(corner / 2.0f, 0), {0, 0, -1}, PackColor(Vec4(1))});
        }
        mesh.indices = {0, 1, 2, 0, 2, 3};
        mesh.bounds = {mesh.vertices[0].position, mesh.vertices[2].position};
        return mesh;
    }();
    return quad;
}

std::optional<Vec3> Mesh::FindPoint(std::string_view name) const {
    for (const auto& [pointName, point] : points) {
        if (pointName == name) return point;
    }
    return std::nullopt;
}

Vec3 Mesh::Point(std::string_view name) const {
    if (const auto point = FindPoint(name)) return *point;
    throw std::out_of_range(fmt::format("The model has no point \"{}\"", name));
}

void Mesh::Draw() const {
    if (!layout) Upload();
    glBindVertexArray(layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    RenderStats::Current().CountDraw(TriangleCount());
}

void Mesh::Upload() const {
    layout = GpuObject(GpuObject::Kind::VertexArray);
    vertexBuffer = GpuObject(GpuObject::Kind::Buffer);
    indexBuffer = GpuObject(GpuObject::Kind::Buffer);
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attribute layouts.
    glBindVertexArray(layout.Name());
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name(), vertices, GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name(), indices, GL_STATIC_DRAW);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    // Reads glow and bone as one pair, so bone must stay directly after glow.
    SetAttribute<MeshVertex>(3, 2, GL_UNSIGNED_BYTE, offsetof(MeshVertex, glow));
}
