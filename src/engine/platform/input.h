// Pointers and keys, as they stand in this frame. The mouse is a finger like any other.
// Positions are in screen pixels (see Screen): from the bottom left of the viewport, y up.
#pragma once

#include <vector>

#include "engine/base/maths.h"

struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Down;
    int pointer = 0;  // the same from a finger's Down to its Up
    Vec2 position{0};
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int pointer = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
};

namespace Input {

// The primary pointer is the first finger down. A press and a release can fall in one frame.
bool PointerPressed();
bool PointerReleased();
bool PointerHeld();
// Where the primary pointer is, or last was.
Vec2 PointerPosition();

// Every finger that is down or was lifted in this frame.
const std::vector<Touch>& Touches();
// This frame's events in order. Every Down is followed by an Up, also when focus is lost.
const std::vector<PointerEvent>& PointerEvents();
// Notches of the mouse wheel in this frame, positive away from the user.
float Wheel();

// A letter (either case), digit or sign that went down in this frame.
bool KeyPressed(char key);

// While off, a second finger is ignored.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// Whatever covers the whole game (a test ad, the console) hides the primary pointer from the four
// Pointer queries above for as long as it asks. A press under way is released. Events and touches
// still come, so that the cover itself can be used.
void SetPointerCaptured(const void* by, bool captured);

// From the window or the driver; takes effect with the next frame.
void Feed(PointerEvent event);
void FeedKey(char key);
void FeedWheel(float notches);
void ReleaseAllPointers();

// For the frame loop.
void BeginFrame();

}  // namespace Input
