// What one camera is to draw this frame. Renderers add meshes and effect geometry, all in world space.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

class Mesh;

struct EffectVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

// Effect geometry is unlit, two-sided and see-through. Neighbours in the draw order that share a texture and
// `onTop` cost one draw call between them, whatever their blend.
struct EffectStyle {
    const Texture* texture = nullptr;  // none is plain white
    bool additive = false;
    bool onTop = false;  // not hidden by solid things in front of it
};

class DrawList {
public:
    View view;
    // Of the renderer now adding. See-through things draw in rising order, and from far to near within one.
    int sortingOrder = 0;

    // Empties the list, keeping its memory.
    void Reset(const View& newView);
    bool IsEmpty() const { return solid.empty() && seeThrough.empty(); }
    bool IsVisible(const Bounds& bounds, const Mat4& toWorld = Mat4(1)) const;

    // Skipped when out of view. The mesh and material must last until the frame is drawn.
    void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material);
    // `bones` holds a model-to-world matrix for each of the mesh's bones.
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> bones, const Material& material);

    // Starts a run of effect geometry that is sorted as a whole, by `position`.
    void BeginEffect(const EffectStyle& style, Vec3 position);
    void AddTriangle(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c);
    // Corners in order round the quad.
    void AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d);
    // Only the region's uvs are used: the texture is the run's. For a billboard, scale view.right and view.up.
    void AddSprite(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, const TextureRegion& region = {});

private:
    friend class ScenePass;

    struct PackedVertex {
        Vec3 position{0};
        Vec2 uv{0};
        std::array<uint8_t, 4> color;  // premultiplied
    };

    // A toon mesh with its matrices, or (with no mesh) a run of effect indices.
    struct Item {
        int order = 0;
        float distance = 0;
        size_t first = 0;
        size_t count = 0;
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool skinned = false;
        EffectStyle style{};
    };

    void AddToon(const Mesh& mesh, std::span<const Mat4> toWorld, const Material& material, bool skinned);
    void AddUnlit(const Mesh& mesh, const Mat4& toWorld, const Material& material);
    uint32_t AddVertex(const EffectVertex& vertex);
    void AddIndices(std::initializer_list<uint32_t> added);

    Mat4 viewProjection{1};
    std::vector<Item> solid, seeThrough;
    std::vector<Mat4> matrices;
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
};
