/*
 * Works out where a camera should be each frame by easing remembered points towards its targets,
 * then turning and, for a group, moving it along its line of sight. The eased state lives between
 * steps, so a target's jump must be added to it through OnTargetWarped, or the camera would glide
 * after it.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/target_group.h"
#include "engine/scene/roster.h"

namespace {

// Closes all but a hundredth of the gap in `damping` seconds, whatever the frame rate.
float Approach(float current, float target, float damping, float deltaTime) {
    // With damping 0.6 and a step of 0.3 s the factor is 0.01 to the power 0.5, or 0.1, so a gap
    // of 10 shrinks to 1.
    return damping > 0 ? Lerp(target, current, std::pow(0.01f, deltaTime / damping)) : target;
}

Vec3 Approach(Vec3 current, Vec3 target, Vec3 damping, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = Approach(current[axis], target[axis], damping[axis], deltaTime);
    return current;
}

Vec3 PointOf(const GameObject& target) {
    const auto* group = target.Get<TargetGroup>();
    return group ? group->Bounds().center : target.Position();
}

bool MovesWith(const GameObject* tracked, const GameObject* target) {
    if (!tracked) return false;
    const auto* group = tracked->Get<TargetGroup>();
    return tracked->IsInside(target) || (group && group->HasMember(target));
}

}  // namespace

void VirtualCamera::OnTargetWarped(const GameObject* target, Vec3 delta) {
    if (MovesWith(lookAt, target)) aimPoint += delta;
    if (!MovesWith(follow, target)) return;
    followPoint += delta;
    object->Translate(delta);
    if (CameraDirector* director = CameraDirector::Main()) director->OnCameraWarped(*this, delta);
}

CameraPose VirtualCamera::Step(float deltaTime, float aspect) {
    CameraPose pose{object->Position(), object->Rotation(), fieldOfView};
    if (follow) {
        followPoint = Approach(followPoint, PointOf(*follow), isSettled ? followDamping : Vec3(0), deltaTime);
        pose.position = followPoint + followOffset;
    }
    if (lookAt) {
        aimPoint = Approach(aimPoint, PointOf(*lookAt), isSettled ? aimDamping : Vec3(0), deltaTime);
        const Vec3 aim = aimPoint + trackedObjectOffset;
        pose.rotation = LookRotation(aim - pose.position);
        pose.position = FrameGroup(pose.position, aim, deltaTime, aspect);
    }
    // Set only after the follow, aim and framing values have used it, so that all three land at
    // once after a reset.
    isSettled = true;
    object->SetPosition(pose.position);
    object->SetRotation(pose.rotation);
    // Roll goes into the returned pose alone. Stored on the object, it would add up every frame
    // when there is no lookAt.
    pose.rotation *= AngleAxis(roll, kForward);
    return pose;
}

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Add(this);
    ResetDamping();
}

Vec3 VirtualCamera::FrameGroup(Vec3 position, Vec3 aim, float deltaTime, float aspect) {
    const auto* group = lookAt->Get<TargetGroup>();
    if (!group || groupFramingSize <= 0) return position;
    const float halfWidthPerMetre = std::tan(glm::radians(fieldOfView / 2)) * aspect;
    // A field of view of 40 and an aspect of 0.5 give 0.182, so radius 1 at share 0.5 wants about
    // 11 metres.
    const float wanted = group->Bounds().radius / (halfWidthPerMetre * groupFramingSize);
    framingDistance = Approach(framingDistance, std::clamp(wanted, minDistance, maxDistance),
                               isSettled ? framingDamping : 0, deltaTime);
    return aim + Normalized(position - aim) * framingDistance;
}
