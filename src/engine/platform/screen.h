// The portrait viewport that the game is laid out in, and its place in the window. Drawing and
// picking share this one transform. Screen pixels count from the viewport's bottom left, y up.
#pragma once

#include "engine/base/maths.h"

namespace Screen {

// A window wider than 3:4 gets side bars, one taller than 9:21 bars above and below.
void SetWindowSize(IVec2 pixels);
IVec2 WindowSize();

// The viewport, in pixels, and its bottom left corner in the window.
IVec2 Size();
IVec2 Origin();
inline float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }

// That of a phone showing the same picture: the viewport is always 360 points (1/160 inch) wide.
float Dpi();
// What no notch or system bar covers.
Rect SafeArea();

// Window pixels count from the top left, y down.
Vec2 FromWindow(Vec2 windowPixel);
Vec2 ToWindow(Vec2 screenPixel);

int RefreshRate();
void SetRefreshRate(int hertz);

}  // namespace Screen
