// Slides a character along the road, for lunges and knock-backs. A new move replaces the running one.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class PlayerTweener : public Component {
public:
    Tween MoveTo(float targetZ, float moveTime, std::function<void()> onComplete = {});
    // Stops the move where it is.
    void Kill() { tween.Kill(); }
    // Where the character stands once the running move ends: its world z now when none runs.
    float DestinationZ() const { return tween.IsActive() ? targetZ : object->Position().z; }

private:
    Tween tween;
    float targetZ = 0;
};
