#include "game/items/weapons/motion_tracker.h"

#include "engine/scene/game_object.h"

namespace {

// The turn from one rotation to the next, the short way round, in degrees about the world's axes.
// Differences of Euler angles would jump by 360 wherever an angle wraps past 0, which is where a
// held weapon's angles mostly sit, and send a dropped weapon spinning.
Vec3 Turn(const Quat& from, const Quat& to) {
    Quat turn = to * glm::inverse(from);
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    if (sine < 1e-7f) return Vec3(0);
    return axis / sine * glm::degrees(2 * std::atan2(sine, turn.w));
}

}  // namespace

void MotionTracker::Reset(const GameObject& object) {
    velocity = {};
    angularVelocity = {};
    next = 0;
    oldPosition = object.Position();
    oldRotation = object.Rotation();
}

void MotionTracker::Track(const GameObject& object, float deltaTime) {
    const Vec3 position = object.Position();
    const Quat rotation = object.Rotation();
    // A paused frame says nothing about speed, and dividing by its zero length would poison the window.
    if (deltaTime > 0) {
        velocity[next] = (position - oldPosition) / deltaTime;
        angularVelocity[next] = Turn(oldRotation, rotation) / deltaTime;
        next = (next + 1) % kMaxFramesForVelocity;
    }
    oldPosition = position;
    oldRotation = rotation;
}

Vec3 MotionTracker::Mean(const Window& window) {
    Vec3 sum{0};
    for (const Vec3& sample : window) sum += sample;
    return sum / static_cast<float>(kMaxFramesForVelocity);
}
