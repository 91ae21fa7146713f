// Shows a mesh at its object's pose.
#pragma once

#include "engine/render/material.h"
#include "engine/render/models.h"
#include "engine/render/renderer.h"

class MeshRenderer : public Renderer {
public:
    const Mesh* mesh = nullptr;  // may be swapped at any time; none shows nothing
    Material material;

    MeshRenderer() = default;
    explicit MeshRenderer(const Mesh& shownMesh) : mesh(&shownMesh) {}

    // The box round the mesh as it is placed in the world.
    Bounds WorldBounds() const;
    void Draw(DrawList& list) const override;
};

MeshRenderer& AddModel(GameObject& object, std::string_view model, const Palette& palette = {});
