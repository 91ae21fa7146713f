// Several objects that a camera treats as one target. A destroyed member simply drops out.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class TargetGroup : public Component {
public:
    struct Sphere {
        Vec3 center{0};
        float radius = 0;
    };

    void AddMember(GameObject* target, float weight = 1, float radius = 0);
    void RemoveMember(const GameObject* target);
    bool HasMember(const GameObject* target) const;

    // Round all members; a lighter one counts as nearer to the rest. An empty group is its own object.
    Sphere Bounds() const;

private:
    struct Member {
        Ref<GameObject> target;
        float weight;
        float radius;
    };

    std::vector<Member> members;
};
