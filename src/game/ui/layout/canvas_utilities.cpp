#include "game/ui/layout/canvas_utilities.h"

#include "engine/camera/camera_director.h"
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
    if (screen.z < 0) return kOffScreen;
    return rect.ScreenToLocal(Vec2(screen));
}

AlphaGroup& GetOrCreateCanvasGroup(GameObject& target) { return AlphaGroup::Of(target); }

}  // namespace CanvasUtilities
