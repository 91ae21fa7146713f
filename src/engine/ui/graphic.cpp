/*
 * Changes a graphic's tint at once or through an unscaled linear tween, first killing the fade
 * already running on it.
 */
#include "engine/ui/graphic.h"

#include "engine/tween/tween.h"

void Graphic::FadeTint(Color to, float duration) {
    Tweens::Kill(&tintFade);
    if (duration <= 0 || tint == to) {
        tint = to;
        return;
    }
    Tweens::To(
        &tintFade, [this] { return tint; }, [this](Color value) { tint = value; }, to, duration)
        .SetEase(Ease::Linear)
        .SetUnscaled();
}
