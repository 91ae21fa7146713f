// Turns a character's head towards a point.
#pragma once

#include "engine/scene/component.h"

class Animator;

class PlayerLookIK : public Component {
public:
    Ref<Animator> animator;
    Vec3 lookPoint{0};     // in the world
    float LookWeight = 0;  // 0 to 1

    // Steps the animator a little, so that a new look point shows in this very frame.
    void ForceUpdate();

private:
    void Wake() override;
};
