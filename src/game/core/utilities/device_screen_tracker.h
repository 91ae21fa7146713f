// Tells a phone's tall screen from a tablet's, so that the cameras can frame the fight for each.
#pragma once

#include <array>

#include "engine/scene/component.h"

class DeviceScreenTracker : public Component {
public:
    enum class DeviceScreenTypes { Unidentified, Squared, Regular };

    // Unidentified until a tracker has woken.
    static DeviceScreenTypes DeviceScreenType();

    float squaredRatioMax = 1.4f;  // height over width

private:
    void Wake() override;
};

constexpr auto EnumNames(DeviceScreenTracker::DeviceScreenTypes) {
    return std::array{"Unidentified", "Squared", "Regular"};
}

// The display's metrics: nothing is scaled, and nothing is covered.
namespace DeviceDisplay {

struct ContentInsets {
    float top = 0, bottom = 0, left = 0, right = 0;
};

inline constexpr float scaleFactor = 1;
inline constexpr ContentInsets contentSafeAreaInsets;

}  // namespace DeviceDisplay
