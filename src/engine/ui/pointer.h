// How touches reach the interface.
#pragma once

#include "engine/base/maths.h"

// One finger, in screen pixels.
struct UiPointer {
    int pointer = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the last call
};

// Implemented by components. A press goes to every handler on the nearest object, from the touched graphic
// upwards, that has one; they also get its release, wherever that happens.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const UiPointer&) {}
    virtual void OnPointerUp(const UiPointer&) {}
    // After OnPointerUp, if the finger is still over the object, nothing has begun to drag, and the release did not
    // come from the game losing focus.
    virtual void OnClick(const UiPointer&) {}
};

// Once a finger has moved a little, the nearest handler that wants the drag has it until the release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool WantsDrag(const UiPointer&) { return true; }
    virtual void OnBeginDrag(const UiPointer&) {}
    virtual void OnDrag(const UiPointer&) {}
    virtual void OnEndDrag(const UiPointer&) {}
};
