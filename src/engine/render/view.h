// A point of view as a pass sees it: where the eye is, which way it looks and how wide.
#pragma once

#include "engine/base/maths.h"

struct View {
    Vec3 eye{0, 0, 0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 halfExtent{1, 1};  // half the width and height seen one metre ahead
    float nearPlane = 0.3f;
    float farPlane = 300;

    Mat4 ViewProjection() const;
    // Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right; z is metres ahead of the eye.
    Vec3 ToViewport(Vec3 world) const;
    Vec3 ToWorld(Vec3 viewport) const;
};
