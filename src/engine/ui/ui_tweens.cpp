/*
 * Makes tweens of interface properties, each bound to its component as the target. Properties with
 * a single value give To a getter and a setter; Anchors changes two values together, so it builds
 * its own step for Start.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace Tweens {

Tween Fade(AlphaGroup* group, float to, float duration) {
    return To(
        group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, to, duration);
}

Tween Recolor(Graphic* graphic, Color to, float duration) {
    return To(
        graphic, [graphic] { return graphic->color; }, [graphic](Color color) { graphic->color = color; }, to,
        duration);
}

Tween Fill(Image* image, float to, float duration) {
    return To(
        image, [image] { return image->fillAmount; }, [image](float amount) { image->fillAmount = amount; }, to,
        duration);
}

Tween AnchoredMove(UiRect* rect, Vec2 to, float duration) {
    return To(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, to, duration);
}

Tween Anchors(UiRect* rect, Vec2 min, Vec2 max, float duration) {
    return Start(rect, duration, [rect, min, max]() -> Step {
        // The starting anchors are read when the outer function runs, not when the tween is made,
        // and are kept for all its steps.
        return [rect, min, max, fromMin = rect->AnchorMin(), fromMax = rect->AnchorMax()](float t) {
            // The end is set exactly, free of rounding. Elsewhere t may leave 0 to 1 and
            // overshoot: from 0 to 1, t = 1.1 gives 1.1.
            rect->SetAnchors(t == 1 ? min : LerpUnclamped(fromMin, min, t),
                             t == 1 ? max : LerpUnclamped(fromMax, max, t));
        };
    });
}

Tween ScrollVertically(ScrollView* view, float to, float duration) {
    return To(
        view, [view] { return view->NormalizedPosition().y; }, [view](float y) { view->SetVerticalPosition(y); }, to,
        duration);
}

}  // namespace Tweens
