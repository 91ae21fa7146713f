// The screen's insets, and changes of its orientation and size.
#pragma once

#include "engine/scene/component.h"
#include "game/services/vendors/native_helper.h"

namespace QuorvaleSDK {

namespace ScreenUtility {

// A side that the native helper cannot tell comes from the engine's safe area.
ScreenInsets GetScreenInsets();

}  // namespace ScreenUtility

class ScreenOrientationService : public Component {
public:
    Event<ScreenOrientation> OnOrientationChanged;
    Event<Vec2> OnScreenSizeChanged;

    ScreenOrientation CurrentOrientation() const { return orientation; }

private:
    void Wake() override;
    void LateUpdate() override;

    ScreenOrientation orientation = ScreenOrientation::Unknown;
    IVec2 screenSize{0};
};

}  // namespace QuorvaleSDK
