/*
 * Turns AppsFlyer's conversion JSON into sorted event parameters and raises them only when they
 * differ from the last set accepted. The advertising identifiers are removed before the
 * comparison, so neither the event nor the hash includes them. The hash lives in the preferences,
 * so a repeat is recognised after a restart too.
 */
#include "game/services/sdk/analytics/vendors/apps_flyer_listener.h"

#include <algorithm>

#include "engine/platform/prefs.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

void AppsFlyerListener::OnConversionDataSuccess(const std::string& conversionData) {
    if (IsBlank(conversionData)) return;
    try {
        const Json payload = Json::Parse(conversionData);
        if (!payload.IsObject()) return;
        EventParams data = payload.AllMembers();
        std::erase_if(data, [](const Json::Member& entry) {
            const std::string key = ToLower(entry.first);
            return key == "idfa" || key == "advertising_id";
        });
        // A fixed order makes the same members give the same hash however the payload arranged
        // them.
        std::ranges::stable_sort(data, {}, [](const Json::Member& entry) { return ToUpper(entry.first); });
        if (!data.empty() && IsConversionHashChanged(data)) OnConversionDataReceived(data);
    } catch (const std::exception& exception) {
        Quorvale::Logger().LogError(fmt::format("Error while parsing {} conversion! Conversion: {}; Exception: {}",
                                                ServiceName(), conversionData, exception.what()));
    }
}

bool AppsFlyerListener::IsConversionHashChanged(const EventParams& data) {
    constexpr const char* kHashKey = "QuorvaleSDK.AppsFlyer.ConversionHash";
    std::string text;
    // Payloads that differ only in is_first_launch count as the same conversion.
    for (const auto& [key, value] : data)
        if (ToLower(key) != "is_first_launch") text += fmt::format("[{}, {}]", key, ValueText(value));
    const auto hash = static_cast<int>(HashName(text));
    // HasKey tells a stored hash of 0 from none at all.
    if (Prefs::HasKey(kHashKey) && Prefs::GetInt(kHashKey, 0) == hash) return false;
    Prefs::SetInt(kHashKey, hash);
    return true;
}

}  // namespace QuorvaleSDK
