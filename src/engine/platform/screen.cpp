/*
 * Fits a portrait viewport into the window and converts points between the two. SetWindowSize
 * stores both sizes in state kept per run, and the origin, density and conversions are worked out
 * from them at each call, so they follow a resize at once.
 */
#include "engine/platform/screen.h"

#include "engine/base/per_run.h"

namespace {

constexpr float kPhoneWidthInInches = 360.0f / 160;

struct ScreenState {
    IVec2 window{540, 960};
    IVec2 size{540, 960};
    int refreshRate = 60;
};

ScreenState& State() { return PerRun<ScreenState>(); }

}  // namespace

namespace Screen {

void SetWindowSize(IVec2 pixels) {
    const IVec2 window = glm::max(pixels, IVec2(4));
    State().window = window;
    // Whole-number limits: a 1920 by 1080 window gives min(1920, 810) by min(1080, 4480), so 810
    // by 1080 with its origin at (555, 0). The floor of 4 above keeps both sides over zero, as
    // Aspect divides by the height.
    State().size = {std::min(window.x, window.y * 3 / 4), std::min(window.y, window.x * 21 / 9)};
}

IVec2 WindowSize() { return State().window; }
IVec2 Size() { return State().size; }
IVec2 Origin() { return (WindowSize() - Size()) / 2; }
float Dpi() { return static_cast<float>(Size().x) / kPhoneWidthInInches; }
Rect SafeArea() { return {Vec2(0), Vec2(Size())}; }

Vec2 FromWindow(Vec2 windowPixel) {
    return Vec2(windowPixel.x, static_cast<float>(WindowSize().y) - windowPixel.y) - Vec2(Origin());
}

Vec2 ToWindow(Vec2 screenPixel) {
    const Vec2 fromBottom = screenPixel + Vec2(Origin());
    return {fromBottom.x, static_cast<float>(WindowSize().y) - fromBottom.y};
}

int RefreshRate() { return State().refreshRate; }
void SetRefreshRate(int hertz) { State().refreshRate = hertz; }

}  // namespace Screen
