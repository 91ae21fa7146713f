// The bones that skills, perks and offers attach their effects to.
#pragma once

#include "engine/scene/component.h"

class PlayerHierarchy : public Component {
public:
    Ref<GameObject> leftEye;  // both eyes are children of the head
    Ref<GameObject> rightEye;
    Ref<GameObject> leftHand;
    Ref<GameObject> rightHand;
};
