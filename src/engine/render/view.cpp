/*
 * Maps world points to the viewport and back, and builds the matching left-handed projection with
 * depth from -1 to 1.
 */
#include "engine/render/view.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

Mat4 View::ViewProjection() const {
    const Vec2 edge = halfExtent * nearPlane;
    return glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, nearPlane, farPlane) *
           glm::translate(Mat4(glm::transpose(glm::mat3(right, up, forward))), -eye);
}

Vec3 View::ToViewport(Vec3 world) const {
    constexpr float kNearest = 1e-6f;
    const Vec3 offset = world - eye;
    const float ahead = glm::dot(offset, forward);
    const Vec2 across(glm::dot(offset, right), glm::dot(offset, up));
    // With halfExtent 1, a point 2 ahead and 1 to the right lands at 1 / 2 * 0.5 + 0.5 = 0.75.
    // kNearest avoids dividing by zero level with the eye.
    return {across / (halfExtent * (std::abs(ahead) < kNearest ? kNearest : ahead)) * 0.5f + 0.5f, ahead};
}

Vec3 View::ToWorld(Vec3 viewport) const {
    const Vec2 across = (Vec2(viewport) * 2.0f - 1.0f) * halfExtent;
    return eye + (forward + right * across.x + up * across.y) * viewport.z;
}
