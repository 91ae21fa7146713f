// Canvases, and the components that change how everything below them is drawn and touched.
#pragma once

#include "engine/ui/ui_rect.h"

// The outermost canvas fills the screen and scales layout units to pixels. One inside another lifts its
// objects out of the drawing order and out of any mask. Disabled, it is neither drawn nor touched.
class Canvas : public UiComponent {
public:
    static constexpr float kDesignWidth = 1080, kDesignHeight = 1920;

    explicit Canvas(int order = 0) : sortingOrder(order) {}

    // Higher is in front. Of two that are equal, the one enabled later is.
    int sortingOrder = 0;
    bool takesTouches = true;
    // Pixels per unit. At 0 the canvas is at least the design size both ways and exactly that in one.
    float fixedScale = 0;

    bool IsRoot() const;
    // Rises each time a canvas is enabled; it breaks ties of sorting order.
    uint64_t EnabledAt() const { return enabledAt; }
    // Happens by itself every frame; call it to measure things right after building them.
    void FitToScreen();

private:
    void OnEnable() override;

    uint64_t enabledAt = 0;
};

// Fades everything below it. Nested groups multiply, and any one of them can refuse.
class AlphaGroup : public UiComponent {
public:
    // The object's group; one that it lacks is added.
    static AlphaGroup& Of(GameObject& owner);

    float alpha = 1;
    // Off: buttons below still stop a touch, but do nothing.
    bool interactable = true;
    // Off: touches pass through everything below.
    bool takesTouches = true;
};

// What lies below it is drawn and touched only inside its rectangle.
class ClipMask : public UiComponent {};

// Keeps its object over a point of the world, as the main camera sees it.
class WorldAnchor : public UiComponent {
public:
    Ref<GameObject> target;
    Vec3 worldOffset{0};
    Vec2 offset{0};  // layout units

    void Follow();

private:
    void OnEnable() override;
};
