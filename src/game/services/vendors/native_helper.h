// Tavrin, our native helper library on the phone, with the device facts that only it can read.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "game/services/vendors/vendor.h"

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
constexpr auto EnumNames(ScreenOrientation) {
    return std::array{"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation"};
}

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
constexpr auto EnumNames(BatteryStatus) {
    return std::array{"Unknown", "Charging", "Discharging", "NotCharging", "Full"};
}

// Screen pixels that a notch or a system bar covers.
struct ScreenInsets {
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Left = 0;

    bool operator==(const ScreenInsets&) const = default;
};

// Sizes are in bytes unless named otherwise; a frequency of 0 is unknown.
struct AndroidUserData {
    std::string brand, manufacturer, apiVersion;
    bool isRooted = false;
    bool isEmulator = false;
    std::string gpuName, gpuVendor, graphicsApi;
    bool isGpuMultithreaded = false;
    int gpuMemoryMb = 0;
    std::string cpuNameSource, cpuName, cpuVendor, cpuType;
    int cpuCores = 0;
    int maxCpuFrequency = 0;
    int minCpuFrequency = 0;
    int64_t ramFreeSize = 0;
    int ramTotalMb = 0;
    float brightness = 1;
    int64_t storageFreeSize = 0;
    int64_t storageTotalSize = 0;
    int64_t extendedStorageFreeSize = 0;
    int64_t extendedStorageTotalSize = 0;
    std::string locale, timeZoneId, carrierName;
    int utcOffsetSeconds = 0;
    bool isHeadphonesConnected = false;
};

class INativeHelper : public Object {
public:
    Event<> OnForeground;
    Event<> OnBackground;

    // Measured afresh; a side that it cannot tell is 0.
    virtual ScreenInsets WindowInsets() = 0;
    virtual ScreenOrientation Orientation() const = 0;
    // 0 to 1.
    virtual float BatteryLevel() const = 0;
    virtual BatteryStatus Battery() const = 0;
    virtual AndroidUserData UserData() const = 0;

    // What the consent platform has stored.
    virtual std::string GetPreferenceString(const std::string& key) const = 0;
    virtual int GetPreferenceInt(const std::string& key, int fallback) const = 0;
};
