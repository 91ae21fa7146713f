// A mesh whose parts are carried by other objects, its bones, in one draw call. Always toon shaded.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"

class SkinnedRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    // Takes `root` and everything below it as bones, by name, and their present pose as the one in which the mesh was
    // modelled about this object. The mesh may be swapped later. A part whose bone is missing stays with this object.
    void BindSkeleton(GameObject& root);
    void Draw(DrawList& list) const override;
    // Where each of the mesh's corners stands in the world, in its present pose.
    std::vector<Vec3> PosedPoints() const;

private:
    // One matrix a bone of the mesh, from model space to the world; as many as the mesh has bones.
    void Pose(std::span<Mat4> into) const;

    struct Bone {
        std::string name;
        Ref<GameObject> carrier;
        Mat4 fromModel{1};
    };

    void AddBones(GameObject& node);

    std::vector<Bone> skeleton;
};
