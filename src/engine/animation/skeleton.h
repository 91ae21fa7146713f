// The bones of a kind of figure, as it stands at rest, and the shape of each limb when it falls
// as a ragdoll. Clips are checked against it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

struct Skeleton {
    // A capsule along the bone's y axis; angles in degrees.
    struct Limb {
        float mass = 1;
        Vec3 center{0};
        float radius = 0.1f;
        float length = 0.3f;
        Vec2 bend{-45, 45};
        float sideways = 30;
        float twist = 20;
    };

    struct Bone {
        std::string name;
        int parent = -1;   // parents come first
        Vec3 position{0};  // in the model's space, metres
        std::optional<Limb> limb;
    };

    std::string name;
    std::vector<Bone> bones;
    // As the figure goes limp: how long its muscles take to give way, in seconds, and how fast its
    // head starts to fall, in metres a second in the figure's space.
    float killDuration = 0.4f;
    Vec3 topple{0};

    // -1 if there is none.
    int Find(std::string_view boneName) const;
};

class GameObject;

// Builds the bones below the object, each at its rest pose, and returns them in the skeleton's order.
std::vector<GameObject*> AddBones(GameObject& root, const Skeleton& skeleton);
