/*
 * Keeps a weighted list of objects and boils it down to one sphere, which a camera can aim at or
 * frame. Destroyed members are skipped when measuring and purged by the next add or remove.
 */
#include "engine/camera/target_group.h"

void TargetGroup::AddMember(GameObject* target, float weight, float radius) {
    // Removing first means that adding a member again replaces its weight and radius.
    RemoveMember(target);
    if (target) members.push_back({target, weight, radius});
}

void TargetGroup::RemoveMember(const GameObject* target) {
    std::erase_if(members, [&](const Member& member) { return !member.target || member.target == target; });
}

bool TargetGroup::HasMember(const GameObject* target) const {
    return target && std::ranges::any_of(members, [&](const Member& member) { return member.target == target; });
}

TargetGroup::Sphere TargetGroup::Bounds() const {
    Vec3 sum(0);
    float totalWeight = 0;
    float heaviest = 0;
    for (const Member& member : members) {
        if (!member.target) continue;
        sum += member.target->Position() * member.weight;
        totalWeight += member.weight;
        heaviest = std::max(heaviest, member.weight);
    }
    if (totalWeight <= 0) return {object->Position(), 0};

    Sphere bounds{sum / totalWeight, 0};
    for (const Member& member : members) {
        if (!member.target) continue;
        const float reach = glm::distance(member.target->Position(), bounds.center) + member.radius;
        // Weights 1 and 0.5 at x = 0 and 3 give centre 1, reaches 1 and 2, and radius 1.
        bounds.radius = std::max(bounds.radius, reach * member.weight / heaviest);
    }
    return bounds;
}
