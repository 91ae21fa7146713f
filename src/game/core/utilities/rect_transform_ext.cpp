/*
 * Tests positions against an element's world rectangle; another element counts as inside by its
 * centre alone, so overlapping at an edge isn't enough.
 */
#include "game/core/utilities/rect_transform_ext.h"

#include "engine/ui/ui_rect.h"

namespace RectTransformExt {

Rect GetWorldRect(const UiRect& rect) { return rect.WorldRect(); }

bool RectContainsAnother(const UiRect& rect, const UiRect& another) {
    return RectContainsPosition(rect, another.WorldRect().Center());
}

bool RectContainsPosition(const UiRect& rect, Vec2 position) { return rect.WorldRect().Contains(position); }

}  // namespace RectTransformExt
