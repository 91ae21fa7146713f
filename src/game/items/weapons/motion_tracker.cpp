#include "game/items/weapons/motion_tracker.h"

#include "engine/scene/game_object.h"

void MotionTracker::Reset(const GameObject& object) {
    velocity = {};
    angularVelocity = {};
    next = 0;
    oldPosition = object.Position();
    oldEulers = object.Euler();
}

void MotionTracker::Track(const GameObject& object, float deltaTime) {
    const Vec3 position = object.Position();
    const Vec3 eulers = object.Euler();
    // A paused frame says nothing about speed, and dividing by its zero length would poison the window.
    if (deltaTime > 0) {
        velocity[next] = (position - oldPosition) / deltaTime;
        angularVelocity[next] = (eulers - oldEulers) / deltaTime;
        next = (next + 1) % kMaxFramesForVelocity;
    }
    oldPosition = position;
    oldEulers = eulers;
}

Vec3 MotionTracker::Mean(const Window& window) {
    Vec3 sum{0};
    for (const Vec3& sample : window) sum += sample;
    return sum / static_cast<float>(kMaxFramesForVelocity);
}
