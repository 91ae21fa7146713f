/*
 * Projects world points through the main camera into pixels or a rectangle's units, and moves
 * points onto a rectangle's edge. Nothing is remembered between calls: camera and screen size are
 * read each time.
 */
#include "game/ui/layout/canvas_utilities.h"

#include <cmath>

#include "engine/camera/camera_director.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace CanvasUtilities {

namespace {
constexpr Vec2 kOffScreen{0, -1e5f};
}

Vec3 GetScreenPosition(const Camera& camera, Vec3 worldPoint) { return camera.WorldToScreen(worldPoint); }

Vec2 WorldToPointInOverlayRectangle(const UiRect& rect, Vec3 worldPoint) {
    CameraDirector* director = CameraDirector::Main();
    const Camera* camera = director ? director->object->Get<Camera>() : nullptr;
    if (!camera) return kOffScreen;
    const Vec3 screen = camera->WorldToScreen(worldPoint);
    // A point behind the camera can still project to plausible pixels, so its depth is checked
    // before x and y are used.
    if (screen.z < 0) return kOffScreen;
    return rect.ScreenToLocal(Vec2(screen));
}

AlphaGroup& GetOrCreateCanvasGroup(GameObject& target) { return AlphaGroup::Of(target); }

// The limits are strict: a point exactly on the screen's border is off screen.
bool IsOnScreen(Vec3 point) {
    const Vec2 size(Screen::Size());
    return point.z > 0 && point.x > 0 && point.x < size.x && point.y > 0 && point.y < size.y;
}

Vec3 ScreenCenter() { return Vec3(Vec2(Screen::Size()) * 0.5f, 0); }

Vec3 ScreenBounds(float factor) { return Vec3(Vec2(Screen::Size()) * 0.5f * factor, 0); }

// With centre (500, 300), bounds (400, 200) and point (900, 1100), the offset is (400, 800) and
// the slope 2. At the right side y would be 800, over 200, so the top edge is used: x is 200 / 2 =
// 100 and the point lands on (600, 500).
void ScreenPositionToBounds(Vec3& screenPoint, float& angle, Vec3 centre, Vec3 bounds) {
    Vec3 p = screenPoint - centre;
    if (p.z < 0) p = -p;
    angle = std::atan2(p.y, p.x);
    const float slope = std::tan(angle);
    float x = p.x > 0 ? bounds.x : -bounds.x;
    float y = slope * x;
    if (y > bounds.y) {
        x = bounds.y / slope;
        y = bounds.y;
    } else if (y < -bounds.y) {
        x = -bounds.y / slope;
        y = -bounds.y;
    }
    screenPoint = centre + Vec3(x, y, 0);
}

}  // namespace CanvasUtilities
