// How fast an object has been moving and turning over its last few frames.
#pragma once

#include <array>

#include "engine/base/maths.h"

class GameObject;

class MotionTracker {
public:
    static constexpr int kMaxFramesForVelocity = 5;

    void Reset(const GameObject& object);
    // Takes no sample in a paused frame.
    void Track(const GameObject& object, float deltaTime);

    // Frames not yet lived count as standing still.
    Vec3 Velocity() const { return Mean(velocity); }
    Vec3 AngularVelocity() const { return Mean(angularVelocity); }  // degrees a second about the world's axes

private:
    using Window = std::array<Vec3, kMaxFramesForVelocity>;

    static Vec3 Mean(const Window& window);

    Window velocity{};
    Window angularVelocity{};
    int next = 0;
    Vec3 oldPosition{0};
    Quat oldRotation = kNoRotation;
};
