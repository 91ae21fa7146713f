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

bool IsOnScreen(Vec3 screenPoint);
Vec3 ScreenCenter();
// Half the screen, times the factor.
Vec3 ScreenBounds(float factor);
// Puts a screen point that lies outside the rectangle of half-size `bounds` round `centre` onto its
// edge, along the line from the centre; a point behind the camera is mirrored first. The angle is that
// line's, in radians.
void ScreenPositionToBounds(Vec3& screenPoint, float& angle, Vec3 centre, Vec3 bounds);

}  // namespace CanvasUtilities
