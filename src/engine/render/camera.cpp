/*
 * Turns a camera's settings and its object's pose into a View, and converts points between the
 * world, the viewport and pixels. PixelRect gives the shape that Aspect, HalfExtent and so GetView
 * work from, which is how the size of the target or screen reaches the conversions.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"

void Camera::OnEnable() { Roster<Camera>::Add(this); }

void Camera::CopyFrom(const Camera& other) {
    static_cast<CameraSettings&>(*this) = other;
    object->SetPosition(other.object->Position());
    object->SetRotation(other.object->Rotation());
}

Rect Camera::PixelRect() const {
    const Vec2 surface = target ? target->Size() : Screen::Size();
    const Rect clipped = viewport.Intersection({{0, 0}, {1, 1}});
    const Vec2 corner = glm::round(clipped.min * surface);
    // The far edge is rounded itself, not the size, so viewports that share an edge meet without a
    // gap. At least one pixel each way keeps Aspect from dividing by zero.
    return {corner, glm::max(glm::round(clipped.max * surface), corner + 1.0f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent() const {
    const float aspect = Aspect();
    // With narrowestAspect 0.5 and an aspect of 0.4 this is 1.25: the half width is 0.4 * 1.25 =
    // 0.5 tangents, as at 0.5, and the half height grows by a quarter.
    const float widening = std::max(1.0f, narrowestAspect / aspect);
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2) * widening;
}

View Camera::GetView() const {
    return {object->Position(), object->Right(), object->Up(), object->Forward(), HalfExtent(), nearPlane, farPlane};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Rect pixels = PixelRect();
    const Vec3 point = WorldToViewport(world);
    return {pixels.min + Vec2(point) * pixels.Size(), point.z};
}

Vec2 Camera::ScreenToViewport(Vec2 pixel) const {
    const Rect pixels = PixelRect();
    return (pixel - pixels.min) / pixels.Size();
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const View view = GetView();
    return {view.eye, glm::normalize(view.ToWorld(Vec3(ScreenToViewport(pixel), 1)) - view.eye)};
}
