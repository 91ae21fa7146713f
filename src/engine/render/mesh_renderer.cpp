/*
 * Places a mesh in the world for drawing and for bounds, and gives objects renderers for named
 * models.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->bounds : Bounds{};
    Bounds world{object->ToWorld(local.min), object->ToWorld(local.min)};
    // Takes in all eight corners, since a rotation can make any of them the furthest.
    for (int corner = 1; corner < 8; ++corner) world.Include(object->ToWorld(local.Corner(corner)));
    return world;
}

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh) list.AddMesh(*mesh, object->WorldMatrix(), material);
}

MeshRenderer& AddModel(GameObject& object, std::string_view model, const Palette& palette) {
    return object.Add<MeshRenderer>(Models::Get(model, palette));
}
