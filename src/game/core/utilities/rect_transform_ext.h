// Where interface elements lie on the screen, for drop tests. The top and right edges are outside.
#pragma once

#include "engine/base/maths.h"

class UiRect;

namespace RectTransformExt {

Rect GetWorldRect(const UiRect& rect);
// Whether it contains the other's centre.
bool RectContainsAnother(const UiRect& rect, const UiRect& another);
bool RectContainsPosition(const UiRect& rect, Vec2 position);

}  // namespace RectTransformExt
