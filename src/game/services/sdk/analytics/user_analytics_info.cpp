/*
 * Builds the properties of the start event from the native helper's user data, the engine's device
 * and screen values and, in some setups, a stored consent value. UserAnalyticsInfo lays down the
 * identity and battery entries, lets FillHardware add the graphics, processor and memory ones, and
 * then appends the rest. Nothing is kept between calls, so each call reads the device again.
 */
#include <fmt/chrono.h>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "game/services/sdk/analytics/user_analytics.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/app_state.h"
#include "game/services/vendors/native_helper.h"

namespace QuorvaleSDK {

namespace {

// Adds at the end without looking for a key that is already there, so the lists passed in must
// keep their names distinct.
void Append(EventParams& properties, std::initializer_list<Json::Member> entries) {
    properties.insert(properties.end(), entries);
}

void FillHardware(EventParams& info, const AndroidUserData& data) {
    Append(info, {{"gpu_name", data.gpuName},
                  {"gpu_vendor", data.gpuVendor},
                  {"graphics_api", data.graphicsApi},
                  {"gpu_is_multithreaded", ToText(data.isGpuMultithreaded)},
                  {"gpu_size", ToText(data.gpuMemoryMb)}});
    // Left out when empty, so its absence means that the helper gave no source for the name.
    if (!data.cpuNameSource.empty()) info.emplace_back("cpu_info", data.cpuNameSource);
    Append(info, {{"cpu_name", data.cpuName},
                  {"cpu_vendor", data.cpuVendor},
                  {"cpu_type", data.cpuType},
                  {"cpu_cores", ToText(data.cpuCores)}});
    // A frequency of zero or less counts as unknown, and its key is left out.
    if (data.maxCpuFrequency > 0) info.emplace_back("cpu_frequency_max", ToText(data.maxCpuFrequency));
    if (data.minCpuFrequency > 0) info.emplace_back("cpu_frequency_min", ToText(data.minCpuFrequency));
    // The total comes in megabytes and is shifted to bytes. It is widened first because 2048 << 20
    // is 2147483648, one more than a 32-bit int can hold. The free size is passed on as it comes.
    Append(info, {{"ram_free", ToText(data.ramFreeSize)}, {"ram_total", ToText(int64_t{data.ramTotalMb} << 20)}});
}

std::string LocalTime(const AndroidUserData& data) {
    // The offset is added by hand and the sum is then formatted as if it were UTC, so no time zone
    // is applied twice. With an offset of 7200, 12:00:00 UTC comes out as 14:00:00.
    const auto local = static_cast<std::time_t>(WallClock::UnixSeconds()) + data.utcOffsetSeconds;
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(local));
}

const char* ConnectionType() {
    static constexpr std::array kNames{"NotReachable", "ReachableViaCarrierDataNetwork",
                                       "ReachableViaLocalAreaNetwork"};
    // The reachability value is the index, so the names must keep the order of that enum. A value
    // past the last name makes at() throw instead of reading beyond the array.
    return kNames.at(static_cast<size_t>(Application::Device().reachability));
}

}  // namespace

EventParams UserAnalyticsInfo() {
    const auto& helper = Vendor<INativeHelper>();
    // One snapshot serves the whole event, including the hardware entries and the local time.
    const AndroidUserData data = helper.UserData();
    EventParams info{
        {"brand", data.brand},
        {"manufacturer", data.manufacturer},
        {"model", Application::Device().model},
        {"os", Application::Device().operatingSystem},
        {"api", data.apiVersion},
        {"battery_level", FormatFixed(helper.BatteryLevel(), 2)},
        {"battery_status", ToText(helper.Battery())},
        {"is_rooted", data.isRooted},
        {"is_emulator", data.isEmulator},
    };
    FillHardware(info, data);
    Append(info, {
                     {"screen_orientation", ToText(helper.Orientation())},
                     {"dpi", FormatFixed(Screen::Dpi(), 0)},
                     {"screen_width", ToText(Screen::Size().x)},
                     {"screen_height", ToText(Screen::Size().y)},
                     {"brightness", FormatFixed(data.brightness, 2)},
                     {"storage_main_free", ToText(data.storageFreeSize)},
                     {"storage_main_total", ToText(data.storageTotalSize)},
                     {"storage_sd_free", ToText(data.extendedStorageFreeSize)},
                     {"storage_sd_total", ToText(data.extendedStorageTotalSize)},
                     {"locale", data.locale},
                     {"time", LocalTime(data)},
                     {"time_zone", data.timeZoneId},
                     {"conn_carrier", data.carrierName},
                     {"conn_type", ConnectionType()},
                     {"headphones_plugged", data.isHeadphonesConnected},
                 });
    // The key is present only when the AdMob consent form is in use. Its value is the one that
    // consent platforms store under the IAB TCF standard.
    if (Settings::Instance().privacyPolicy.UseAdMobConsentForm)
        info.emplace_back("is_gdpr_zone", AppUtility::GetCachedIntValue("IABTCF_gdprApplies"));
    return info;
}

}  // namespace QuorvaleSDK
