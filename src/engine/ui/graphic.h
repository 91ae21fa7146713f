// Base of everything that a canvas draws.
#pragma once

#include "engine/ui/ui_rect.h"

class UiPainter;

// Multiplies a graphic's colour, from its top edge to its bottom edge.
struct UiGradient {
    Color top = kWhite;
    Color bottom = kWhite;

    bool operator==(const UiGradient&) const = default;
};

// Drawn in hierarchy order, so a child covers its parent. SetEnabled(false) hides it and leaves its children.
class Graphic : public UiComponent {
public:
    Color color = kWhite;
    UiGradient gradient;
    // Multiplied in as well; a button sets it by its state.
    Color tint = kWhite;
    bool grey = false;
    // Stops touches, however transparent it is, and hands them to the nearest PointerHandler on or above it.
    bool takesTouches = false;

    // In real time.
    void FadeTint(Color to, float duration);

    virtual void Paint(UiPainter& painter) = 0;
    virtual bool Covers(Vec2 screenPoint) const { return Frame().ContainsScreenPoint(screenPoint); }

private:
    Object tintFade;  // the fade's target, so that killing the graphic's own tweens spares it
};

// Draws nothing, but takes touches.
class TouchArea : public Graphic {
public:
    TouchArea() { takesTouches = true; }
    void Paint(UiPainter&) override {}
};
