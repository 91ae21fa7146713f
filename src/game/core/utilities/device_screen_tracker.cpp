/*
 * Classifies the screen on waking and keeps the answer for the run: with the default limit, 768
 * wide by 1024 high gives 1.33, Squared, and 1080 by 2400 gives 2.22, Regular.
 */
#include "game/core/utilities/device_screen_tracker.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/screen.h"

DeviceScreenTracker::DeviceScreenTypes DeviceScreenTracker::DeviceScreenType() { return PerRun<DeviceScreenTypes>(); }

void DeviceScreenTracker::Wake() {
    const Vec2 size = Screen::Size();
    const float ratio = size.y / size.x;
    PerRun<DeviceScreenTypes>() = ratio < squaredRatioMax ? DeviceScreenTypes::Squared : DeviceScreenTypes::Regular;
    Log::Info(Format("Device screen recognized as {0} with aspect ratio {1}", DeviceScreenType(), ratio));
}
