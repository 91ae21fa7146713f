// A real camera: draws what it sees from its object's pose. Its conversions need no screen, and work while it is
// disabled. Screen points are pixels from the bottom left; viewport points run from 0 to 1; z is metres ahead.
#pragma once

#include <memory>

#include "engine/render/view.h"
#include "engine/scene/component.h"

class Texture;

enum class ClearMode { Sky, SolidColor, DepthOnly };

// Everything that one camera can copy from another.
struct CameraSettings {
    float fieldOfView = 42;  // vertical, in degrees
    // Width over height. Above 0, a narrower picture sees as wide as this shape would, and more above and
    // below, so that a tall phone shows what a common one does with more sky and ground.
    float narrowestAspect = 0;
    float nearPlane = 0.3f;
    float farPlane = 400;
    LayerMask cullingMask = kAllLayers;
    int depth = 0;  // cameras draw in rising depth
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = kClear;
    Rect viewport{{0, 0}, {1, 1}};  // fractions of the screen; what lies outside it is cut off first
    // Drawn into instead of the screen, under the studio lamp. Make one with Texture(width, height).
    std::shared_ptr<Texture> target;
};

class Camera : public Component, public CameraSettings {
public:
    // Drawn over the ordinary cameras, whatever its depth and clear mode.
    bool isOverlay = false;

    // Takes the other's settings and pose.
    void CopyFrom(const Camera& other);

    // The clipped viewport, in pixels of the screen or the target.
    Rect PixelRect() const;
    float Aspect() const;
    // How far the picture reaches one metre ahead, to either side and up or down.
    Vec2 HalfExtent() const;
    View GetView() const;

    Vec3 WorldToViewport(Vec3 world) const { return GetView().ToViewport(world); }
    Vec3 ViewportToWorld(Vec3 point) const { return GetView().ToWorld(point); }
    Vec3 WorldToScreen(Vec3 world) const;
    Vec2 ScreenToViewport(Vec2 pixel) const;
    // From the eye through the pixel.
    Ray ScreenToRay(Vec2 pixel) const;

private:
    void OnEnable() override;
};
