// Tosses a fallen enemy's drops towards the hero, before they go to the board.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class ItemsDropAnimation : public Component {
public:
    // Whatever was still in the air stays where it is. An item drops out once it is given another parent.
    void Play(const std::vector<GameObject*>& items);

    Ref<GameObject> root;
    Ref<GameObject> playerPoint;
    float duration = 0.8f;
    float durationSpread = 0.5f;
    float delaySpread = 0.3f;
    float targetHeightPosition = 0.5f;
    Curve heightCurve;  // may leave 0..1, for an arc
    Curve sideCurve;
    float offsetFromPlayer = 0;      // along the road
    float sideAmplitude = 0;         // from one item to the next
    float depthAmplitudeSpread = 0;  // across the road

private:
    struct AnimatedItem {
        float GetFraction() const { return (elapsedTime - delay) / duration; }

        Ref<GameObject> item;
        Ref<GameObject> parent;  // the one it was given here
        float duration = 0;
        float delay = 0;
        float elapsedTime = 0;
        Vec3 startPosition{0};
        Vec3 endPosition{0};
    };

    void Update() override;

    std::vector<AnimatedItem> animatedItems;
};
