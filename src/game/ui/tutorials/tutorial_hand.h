// The pointing hand of the merge hints. "State" 0 rests it on the first item, 1 swipes it from the first
// item to the second, 2 keeps swiping after the merge, to wherever the tutorial now points; each state
// may follow any other. The swipe's fraction runs from 0 to 1 and starts again.
#pragma once

#include "engine/scene/component.h"

class TutorialHand : public Component {
public:
    void SetState(int newState);
    int State() const { return state; }
    float HandMoveFraction() const { return fraction; }

    // Puts the hand between two points of the world, as the board's camera sees them.
    void Swipe(Vec3 from, Vec3 to);

    // While set, the hand rests on this object wherever it goes, and does not swipe.
    Ref<GameObject> followTarget;

    float swipeDuration = 1.1f;  // seconds of one swipe
    float restAtEnds = 0.25f;    // of them, held still at each end

private:
    void Update() override;

    int state = 0;
    float fraction = 0;
    float clock = 0;
};
