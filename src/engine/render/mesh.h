// Coloured triangles in model space. A mesh is plain data until something draws it, so its bounds and named points
// are there with no screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/color_vectors.h"
#include "engine/render/gpu/gpu_object.h"

// Where a picture of a model is taken from, in degrees: yaw 0 is in front (+z) and 90 the game's side (+x).
struct PictureAngle {
    float yaw = 70;
    float pitch = 15;  // above the model
    float roll = 0;    // leans the model clockwise
    float top = 1;     // the fraction of its height that is framed, from the top
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    std::array<uint8_t, 4> color;
    uint8_t glow = 0;  // 255 ignores light and shade
    uint8_t bone = 0;  // index into Mesh::bones
};

class Mesh {
public:
    static constexpr int kMaxBones = 32;

    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<std::string> bones{""};  // the first is the renderer's own object
    std::vector<std::pair<std::string, Vec3>> points;
    Bounds bounds;
    PictureAngle iconAngle;

    // A white unit square in the x-y plane, seen from -z.
    static const Mesh& Quad();

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    std::optional<Vec3> FindPoint(std::string_view name) const;
    // Throws when the recipe names no such point.
    Vec3 Point(std::string_view name) const;

    // Draws with the shader in use, uploading on the first call: the mesh must not change after that.
    void Draw() const;

private:
    void Upload() const;

    mutable GpuObject layout, vertexBuffer, indexBuffer;
};
