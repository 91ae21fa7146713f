// Picking something up by holding a finger on it, and the ring that fills meanwhile.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class Image;

// A press that stays put becomes a drag; a quick swipe does not. The events carry the press: subscribers read the
// pointer's present position themselves.
class UIDragEvent : public Component, public PointerHandler {
public:
    float dragHoldDelay = 0.666f;
    float distanceThreshold = 50;  // screen pixels

    Event<const UiPointer*> OnBeginDragEvent;
    Event<const UiPointer*> OnDragEvent;
    Event<const UiPointer*> OnEndDragEvent;  // always null

    void OnPointerDown(const UiPointer& eventData) override;
    // Ends the gesture.
    void OnPointerUp();

private:
    void OnPointerUp(const UiPointer&) override {}  // Update watches for the release, wherever it happens
    void Update() override;
    void OnDestroy() override;

    bool isHolding = false;
    bool isDragging = false;
    float holdTime = 0;
    Vec2 mousePosition{0};
    UiPointer beginDragData;
};

class LongPressIndicator : public Component {
public:
    static inline Ref<LongPressIndicator> Instance;

    Ref<Image> indicator;

    void Show();
    void Hide();
    // Shows the ring; it hides by itself soon after the calls stop.
    void SetProgress(float progress);

private:
    void Wake() override;
    void Update() override;

    double autoDisableTime = -1;
};
