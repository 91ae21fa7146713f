/*
 * Finds bones by a linear search over their names and turns the flat bone list into a tree of
 * scene objects.
 */
#include "engine/animation/skeleton.h"

#include "engine/scene/game_object.h"

int Skeleton::Find(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

std::vector<GameObject*> AddBones(GameObject& root, const Skeleton& skeleton) {
    std::vector<GameObject*> bones;
    for (const Skeleton::Bone& bone : skeleton.bones) {
        // The parent must already be built, so its index has to be lower than the bone's own.
        // Positions are in model space, hence the subtraction: a bone at height 1.4 under one at
        // 1.0 gets an offset of 0.4.
        GameObject& parent = bone.parent < 0 ? root : *bones[bone.parent];
        const Vec3 parentAt = bone.parent < 0 ? Vec3(0) : skeleton.bones[bone.parent].position;
        bones.push_back(&parent.AddChild(bone.name, bone.position - parentAt));
    }
    return bones;
}
