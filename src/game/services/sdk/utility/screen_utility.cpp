/*
 * Works out how much of each screen edge is covered, and checks once a frame whether orientation
 * or size has changed.
 */
#include "game/services/sdk/utility/screen_utility.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace QuorvaleSDK {

ScreenInsets ScreenUtility::GetScreenInsets() {
    const Rect safe = Screen::SafeArea();
    const IVec2 nearSides(safe.min);
    // With a screen 2400 high and a safe area that ends at 2300, the top inset is 100.
    const IVec2 farSides(Vec2(Screen::Size()) - safe.max);
    const bool isAndroid = Application::Device().platform == RuntimePlatform::Android;
    const ScreenInsets native = isAndroid ? Vendor<INativeHelper>().WindowInsets() : ScreenInsets{};
    // A native 0 counts as unknown too, so off Android each side comes from the safe area.
    const auto side = [](int measured, int fallback) { return measured < 1 ? fallback : measured; };
    return {side(native.Top, farSides.y), side(native.Right, farSides.x), side(native.Bottom, nearSides.y),
            side(native.Left, nearSides.x)};
}

void ScreenOrientationService::Wake() {
    // Without these starting values the first LateUpdate would report a change from Unknown and
    // from size 0.
    orientation = Vendor<INativeHelper>().Orientation();
    screenSize = Screen::Size();
}

void ScreenOrientationService::LateUpdate() {
    const ScreenOrientation now = Vendor<INativeHelper>().Orientation();
    // The new value is stored before the event, so a listener that asks CurrentOrientation gets
    // it.
    if (std::exchange(orientation, now) != now) OnOrientationChanged(now);
    if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) OnScreenSizeChanged(Vec2(screenSize));
}

}  // namespace QuorvaleSDK
