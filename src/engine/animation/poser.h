// Puts the bones below an animator's object into the poses its clips describe, blended, and bends
// arms and head towards goals afterwards. Bones are found by name on first use; their pose at that
// moment is their rest pose. A mirrored poser plays a clip's left side on the right bones.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/game_object.h"

class Poser {
public:
    // Rotations and offsets from each bone's rest pose, summed with weights until Apply.
    struct Pose {
        std::vector<Quat> turns;
        std::vector<Vec3> shifts;
        std::vector<float> weights;
        float total = 0;
    };

    Poser(GameObject& root, bool mirrored) : root(root), mirrored(mirrored) {}

    void Clear(Pose& pose) const;
    // Adds the clip at that time, in seconds, with the weight.
    void Add(const AnimationClip& clip, float seconds, float weight, Pose& pose);
    // Adds the bones as they lie now.
    void AddPresent(float weight, Pose& pose);
    // Poses the bones; a pose with weight below 1 keeps that much of what they hold.
    void Apply(const Pose& pose);

    // The root's travel between two times of a clip, in seconds, in the object's space.
    Vec3 RootTravel(const AnimationClip& clip, float from, float to) const;

    // A bone by its own name; null if there is none.
    GameObject* Bone(std::string_view name) const { return root.FindChild(name); }
    // Brings a hand towards the point, bending its elbow, by the weight (0 to 1).
    void ReachWithHand(std::string_view side, Vec3 worldPoint, float weight);
    // Turns the head, and a little of the neck, towards the point.
    void LookAt(Vec3 worldPoint, float weight);

private:
    struct Slot {
        Ref<GameObject> bone;
        Vec3 restPosition{0};
        Quat restRotation{kNoRotation};
    };
    struct Binding {
        std::vector<int> turns, shifts;  // the slot of each of the clip's tracks, -1 for a missing bone
    };

    int SlotOf(const std::string& boneName);
    const Binding& Bind(const AnimationClip& clip);
    Quat Mirror(Quat turn) const { return mirrored ? Quat(turn.w, turn.x, -turn.y, -turn.z) : turn; }
    Vec3 Mirror(Vec3 shift) const { return mirrored ? Vec3(-shift.x, shift.y, shift.z) : shift; }

    GameObject& root;
    bool mirrored;
    std::vector<Slot> slots;
    std::unordered_map<std::string, int> slotByName;
    std::unordered_map<const AnimationClip*, Binding> bindings;
};
