/*
 * Draws a mesh whose vertices each follow one bone, a scene object matched by name. Binding
 * records each object's offset from this one; drawing and measuring then build the same pose from
 * where those objects stand now.
 */
#include "engine/render/skinned_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

void SkinnedRenderer::BindSkeleton(GameObject& root) {
    skeleton.clear();
    AddBones(root);
}

void SkinnedRenderer::AddBones(GameObject& node) {
    // Until the bone moves, its world matrix cancels this inverse and leaves this object's own
    // matrix.
    skeleton.push_back({node.name, &node, glm::inverse(node.WorldMatrix()) * object->WorldMatrix()});
    for (GameObject* child : node.Children()) AddBones(*child);
}

void SkinnedRenderer::Pose(std::span<Mat4> pose) const {
    for (size_t i = 0; i < mesh->bones.size(); ++i) {
        // Where names repeat, the first one wins, parents coming before their children.
        const auto bone = std::ranges::find(skeleton, mesh->bones[i], &Bone::name);
        const bool isCarried = bone != skeleton.end() && bone->carrier;
        pose[i] = isCarried ? bone->carrier->WorldMatrix() * bone->fromModel : object->WorldMatrix();
    }
}

void SkinnedRenderer::Draw(DrawList& list) const {
    if (!mesh) return;
    std::array<Mat4, Mesh::kMaxBones> pose;
    Pose(pose);
    list.AddSkinnedMesh(*mesh, std::span(pose).first(mesh->bones.size()), material);
}

std::vector<Vec3> SkinnedRenderer::PosedPoints() const {
    if (!mesh) return {};
    std::array<Mat4, Mesh::kMaxBones> pose;
    Pose(pose);
    std::vector<Vec3> points;
    points.reserve(mesh->vertices.size());
    for (const MeshVertex& vertex : mesh->vertices) points.emplace_back(pose[vertex.bone] * Vec4(vertex.position, 1));
    return points;
}
