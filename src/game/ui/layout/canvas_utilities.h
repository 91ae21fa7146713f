// Conversions between the world, the screen and the rectangles of an overlay canvas.
#pragma once

#include "engine/base/maths.h"

class AlphaGroup;
class Camera;
class GameObject;
class UiRect;

namespace CanvasUtilities {

// Pixels from the bottom left; z is metres ahead of the camera.
Vec3 GetScreenPosition(const Camera& camera, Vec3 worldPoint);
// Where the main camera sees the point, in the rectangle's own units; far below it when the point
// is behind the camera, or when there is no main camera.
Vec2 WorldToPointInOverlayRectangle(const UiRect& rect, Vec3 worldPoint);
AlphaGroup& GetOrCreateCanvasGroup(GameObject& target);

}  // namespace CanvasUtilities
