#include "game/core/screens/screen_base.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

// A fade starts from whatever alpha the group has, so one authored at 1 shows at once.
void ScreenBase::Show(float duration, float delay) {
    if (duration <= 0) {
        object->SetActive(true);
    } else {
        AlphaGroup* group = FadingGroup();
        Tweens::Complete(group);  // a fade-out under way ends here, and switches the screen off
        group->object->SetActive(true);
        const Tween fade = Tweens::Fade(group, 1, duration);
        if (delay > 0) fade.SetDelay(delay);
    }
    IsShowed = true;
}

void ScreenBase::Hide(float duration, float delay) {
    if (duration <= 0) {
        object->SetActive(false);
    } else {
        AlphaGroup* group = FadingGroup();
        Tweens::Complete(group);
        const Tween fade = Tweens::Fade(group, 0, duration).OnComplete(this, [this] { object->SetActive(false); });
        if (delay > 0) fade.SetDelay(delay);
    }
    IsShowed = false;
}

AlphaGroup* ScreenBase::FadingGroup() {
    if (!screenGroup) screenGroup = &AlphaGroup::Of(*object);
    return screenGroup;
}
