/*
 * Sums weighted clip samples for each bone, writes the blend to the scene objects, and can then
 * bend an arm or turn the head on top. A bone gets a slot when it is first needed, and a clip's
 * tracks are bound once to slot numbers, so later samples need no search by name. The sums in a
 * Pose are relative to rest, and its arrays run parallel to the slots. The order is Clear, then
 * Add or AddPresent for each share, then Apply; ReachWithHand and LookAt follow, since Apply sets
 * the bones' local poses anew.
 */
#include "engine/animation/poser.h"

namespace {

// How far the head may turn to look, in degrees, and how much of that the neck takes.
constexpr float kMostLookAngle = 70;
constexpr float kNeckShareOfLook = 0.35f;
// Where an elbow points when a hand reaches, against one unit back, in the figure's space.
constexpr float kElbowOutward = 0.4f;
constexpr float kElbowDown = 0.7f;

// Swaps only the leading side: "LeftHand" becomes "RightHand", while "Head" stays as it is.
std::string MirroredName(const std::string& name) {
    if (name.starts_with("Left")) return "Right" + name.substr(4);
    if (name.starts_with("Right")) return "Left" + name.substr(5);
    return name;
}

}  // namespace

// The rest pose is read here, so a bone must still be at rest when the first clip that names it is
// bound; a bone already moved would take that pose as its rest.
int Poser::SlotOf(const std::string& boneName) {
    const std::string name = mirrored ? MirroredName(boneName) : boneName;
    if (const auto found = slotByName.find(name); found != slotByName.end()) return found->second;
    GameObject* bone = root.FindChild(name);
    int slot = -1;
    if (bone) {
        slot = static_cast<int>(slots.size());
        slots.push_back({bone, bone->LocalPosition(), bone->LocalRotation()});
    }
    // A missing bone is remembered as -1 too, so the tree is searched for it only once.
    slotByName.emplace(name, slot);
    return slot;
}

// Keyed by the clip's address, and the slots match its tracks by index, so a clip must stay where
// it is and keep its track lists once it has been bound.
const Poser::Binding& Poser::Bind(const AnimationClip& clip) {
    if (const auto found = bindings.find(&clip); found != bindings.end()) return found->second;
    Binding binding;
    for (const auto& [bone, track] : clip.turns) binding.turns.push_back(SlotOf(bone));
    for (const auto& [bone, track] : clip.shifts) binding.shifts.push_back(SlotOf(bone));
    return bindings.emplace(&clip, std::move(binding)).first->second;
}

void Poser::Clear(Pose& pose) const {
    // Zero quaternions, not kNoRotation: these are sums, and a starting rotation would count as an
    // extra share.
    pose.turns.assign(slots.size(), Quat(0, 0, 0, 0));
    pose.shifts.assign(slots.size(), Vec3(0));
    pose.weights.assign(slots.size(), 0);
    pose.total = 0;
}

void Poser::Add(const AnimationClip& clip, float seconds, float weight, Pose& pose) {
    const Binding& binding = Bind(clip);
    // Binding may just have added slots, so the pose grows to match, keeping what is already
    // summed.
    if (pose.turns.size() < slots.size()) {
        pose.turns.resize(slots.size(), Quat(0, 0, 0, 0));
        pose.shifts.resize(slots.size(), Vec3(0));
        pose.weights.resize(slots.size(), 0);
    }
    // Counted once for the whole clip, even for bones it lacks; Apply finds their missing share as
    // total minus the bone's own weight.
    pose.total += weight;
    for (size_t i = 0; i < binding.turns.size(); ++i) {
        const int slot = binding.turns[i];
        if (slot < 0) continue;
        Quat turn = Mirror(clip.turns[i].second.Sample(seconds));
        // Sums of rotations only mean something within one hemisphere.
        if (glm::dot(turn, kNoRotation) < 0) turn = -turn;
        pose.turns[slot] += turn * weight;
        pose.weights[slot] += weight;
    }
    for (size_t i = 0; i < binding.shifts.size(); ++i) {
        if (const int slot = binding.shifts[i]; slot >= 0)
            pose.shifts[slot] += Mirror(clip.shifts[i].second.Sample(seconds)) * weight;
    }
}

void Poser::AddPresent(float weight, Pose& pose) {
    if (pose.turns.size() < slots.size()) Clear(pose);
    pose.total += weight;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const GameObject* bone = slots[slot].bone;
        if (!bone) continue;
        // The turn from rest to the present, in the order that Apply undoes: restRotation * turn
        // gives the local rotation back.
        Quat turn = glm::inverse(slots[slot].restRotation) * bone->LocalRotation();
        if (glm::dot(turn, kNoRotation) < 0) turn = -turn;
        pose.turns[slot] += turn * weight;
        pose.shifts[slot] += (bone->LocalPosition() - slots[slot].restPosition) * weight;
        pose.weights[slot] += weight;
    }
}

void Poser::Apply(const Pose& pose) {
    // Slots added after the pose was summed have no entry in it, and their bones are left alone.
    const size_t count = std::min(slots.size(), pose.turns.size());
    for (size_t slot = 0; slot < count; ++slot) {
        GameObject* bone = slots[slot].bone;
        if (!bone) continue;
        // A bone that a clip leaves out stays at rest in it.
        Quat turn = pose.turns[slot] + kNoRotation * (pose.total - pose.weights[slot]);
        Vec3 shift = pose.shifts[slot];
        // With a total of 0.25 the bone keeps 0.75 of its present pose, which includes any reach
        // or look applied since.
        if (pose.total < 1) {
            const float kept = 1 - pose.total;
            Quat present = glm::inverse(slots[slot].restRotation) * bone->LocalRotation();
            if (glm::dot(present, kNoRotation) < 0) present = -present;
            turn += present * kept;
            shift += (bone->LocalPosition() - slots[slot].restPosition) * kept;
        }
        // Normalizing takes the place of dividing by the total. For two clips at 0.5, one of which
        // turns the bone 40 degrees and one of which leaves it out, the result is 20 degrees.
        // Turns that cancel out leave no direction, so the bone goes to rest.
        const float length = glm::length(turn);
        turn = length > 1e-6f ? turn / length : kNoRotation;
        // Below 1 the kept share has already filled the sum up to 1; above it, as with two clips
        // at 0.75, the shifts are divided by 1.5.
        const float total = std::max(pose.total, 1.0f);
        bone->SetLocalPose(slots[slot].restPosition + shift / total, slots[slot].restRotation * turn);
    }
}

// A plain difference of two samples, so a `from` later than `to` gives the travel backwards.
Vec3 Poser::RootTravel(const AnimationClip& clip, float from, float to) const {
    return Mirror(clip.root.Sample(to) - clip.root.Sample(from));
}

// Solves the arm as a triangle of shoulder, elbow and goal. The side is the bone's own, "Left" or
// "Right", and is not swapped by a mirrored poser.
void Poser::ReachWithHand(std::string_view side, Vec3 worldPoint, float weight) {
    weight = Clamp01(weight);
    if (weight <= 0) return;
    const std::string prefix(side);
    GameObject* upper = root.FindChild(prefix + "UpperArm");
    GameObject* lower = root.FindChild(prefix + "LowerArm");
    GameObject* hand = root.FindChild(prefix + "Hand");
    if (!upper || !lower || !hand) return;

    const Vec3 shoulder = upper->Position();
    const Vec3 elbow = lower->Position();
    const Vec3 wrist = hand->Position();
    // The weight moves the goal, not the joint angles: at 0.5 the wrist heads for the point
    // halfway between where it is and worldPoint.
    const Vec3 goal = Lerp(wrist, worldPoint, weight);
    const float upperLength = glm::length(elbow - shoulder);
    const float lowerLength = glm::length(wrist - elbow);
    if (upperLength < 1e-4f || lowerLength < 1e-4f) return;

    // The elbow points back, down and a little out, as it does when a hand reaches forward.
    Vec3 toGoal = goal - shoulder;
    // Keeps the triangle possible, just short of straight or fully folded. Arms of 0.3 and 0.25
    // allow a reach of 0.051 to 0.549; for a goal farther off, the hand stops short on the line to
    // it.
    const float reach =
        std::clamp(glm::length(toGoal), std::abs(upperLength - lowerLength) + 1e-3f, upperLength + lowerLength - 1e-3f);
    toGoal = Normalized(toGoal);
    const float outward = side == "Left" ? -kElbowOutward : kElbowOutward;
    // At right angles to both the goal and the elbow's direction, so the arm bends in their plane.
    // When the two are parallel there is no such plane, and the root's up direction stands in.
    Vec3 bendAxis = glm::cross(toGoal, root.Rotation() * Vec3(outward, -kElbowDown, -1));
    if (glm::length(bendAxis) < 1e-5f) bendAxis = glm::cross(toGoal, root.Up());
    if (glm::length(bendAxis) < 1e-5f) return;
    // The law of cosines for the angle at the shoulder. Lengths of 0.3 and 0.25 with a reach of
    // 0.4 give 0.1875 / 0.24 = 0.78, about 39 degrees.
    const float cosine =
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach);
    const float shoulderAngle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    const Vec3 newElbow = shoulder + AngleAxis(shoulderAngle, bendAxis) * toGoal * upperLength;

    upper->SetRotation(FromToRotation(elbow - shoulder, newElbow - shoulder) * upper->Rotation());
    // Read again, because turning the upper arm has carried the elbow and the wrist along.
    const Vec3 movedWrist = hand->Position();
    const Vec3 movedElbow = lower->Position();
    lower->SetRotation(FromToRotation(movedWrist - movedElbow, goal - movedElbow) * lower->Rotation());
}

void Poser::LookAt(Vec3 worldPoint, float weight) {
    weight = Clamp01(weight);
    GameObject* head = root.FindChild("Head");
    if (weight <= 0 || !head) return;
    const Vec3 toPoint = worldPoint - head->Position();
    if (glm::length(toPoint) < 1e-4f) return;
    const Vec3 facing = head->Forward();
    const Vec3 wanted = Normalized(toPoint);
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(facing, wanted), -1.0f, 1.0f)));
    // The share of the full turn that stays within the limit: a point 140 degrees away gives 70 /
    // 140 = 0.5. The lower bound avoids dividing by zero when the head already faces the point.
    const float limited = std::min(angle, kMostLookAngle) / std::max(angle, 1e-3f);
    const Quat full = FromToRotation(facing, wanted);
    const Quat turn = LerpUnclamped(kNoRotation, full, limited * weight);
    // Taken before the neck moves, since the neck carries the head. Setting the head from this
    // value gives it exactly `turn` in the world, rather than the neck's share on top of it.
    const Quat before = head->Rotation();
    if (GameObject* neck = head->Parent(); neck && neck->name == "Neck")
        neck->SetRotation(LerpUnclamped(kNoRotation, turn, kNeckShareOfLook) * neck->Rotation());
    head->SetRotation(turn * before);
}
