// The flight of a lootbox won during a level into its slot, on the way back to the menu: its picture
// leaves `fitStart`, arcs along two curves and lands in `fitEnd`, growing or shrinking from one
// rectangle to the other. It flies over everything else, and rests in `fitEnd` when still.
#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class Canvas;
class UiRect;

class LootboxSlotAddAnimation : public Component {
public:
    static constexpr int kFlightSortingOrder = 100;

    Ref<UiRect> fitStart;
    Ref<UiRect> fitEnd;
    Ref<UiRect> lootbox;          // the picture that flies
    float animationDuration = 2;  // seconds of game time
    Curve heigthCurve;            // 0 to 1 over the flight: the share of the way down, which may overshoot
    Curve posCurve;               // 0 to 1 over the flight: the share of the way across
    float fraction = 1;

    void Animate();
    // Gives the picture the scale and size between the two rectangles at t, kept to 0..1.
    void FitTo(const UiRect& start, const UiRect& end, float t) const;
    bool IsFlying() const { return canvas.Get() != nullptr; }

private:
    void LateUpdate() override;

    Ref<Canvas> canvas;  // added for the flight only
};
