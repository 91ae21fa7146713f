// Base of every screen and popup: it appears and disappears, at once or with a fade, and knows whether it is shown.
#pragma once

#include "engine/scene/component.h"

class AlphaGroup;

class ScreenBase : public Component {
public:
    // The group that fades; unset, it is the one on the screen's own object.
    Ref<AlphaGroup> screenGroup;
    // Changes with the call, not when a fade ends.
    bool IsShowed = false;

    // Called once by the screen's owner, possibly before the screen has woken.
    virtual void Init() {}
    // A duration of 0 or less is at once.
    virtual void Show(float duration = -1, float delay = -1);
    virtual void Hide(float duration = -1, float delay = -1);

private:
    AlphaGroup* FadingGroup();
};
