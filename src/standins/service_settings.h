// How the outside services behave: the services file, described in docs/content/services.md.
#pragma once

#include <optional>
#include <string>

#include "engine/base/json.h"
#include "game/services/vendors/cloud.h"
#include "game/services/vendors/mobile_kit.h"
#include "game/services/vendors/native_helper.h"

enum class AdBehaviour { Interactive, Watched, Skipped, Fails, Unavailable };
constexpr auto EnumNames(AdBehaviour) {
    return std::array{"interactive", "watched", "skipped", "fails", "unavailable"};
}

// A request that the file can slow down or make fail.
enum class ServiceStep {
    ConsentUpdate,
    ConsentLoad,
    ConsentShow,
    AdsStart,
    RewardedLoad,
    InterstitialLoad,
    BannerLoad,
    Firebase,
    Facebook,
    RemoteConfig,
    CloudStart,
    CloudSignIn,
    CloudFetch,
    Notification,
    WebPage
};
constexpr auto EnumNames(ServiceStep) {
    return std::array{"consentUpdate",    "consentLoad", "consentShow", "adsStart",     "rewardedLoad",
                      "interstitialLoad", "bannerLoad",  "firebase",    "facebook",     "remoteConfig",
                      "cloudStart",       "cloudSignIn", "cloudFetch",  "notification", "webPage"};
}

struct ServiceSettings {
    static constexpr int kAlways = -1;
    static constexpr size_t kStepCount = EnumNames(ServiceStep{}).size();

    // A copy with the members that the text names replaced. Throws DataError.
    ServiceSettings With(std::string_view sourceName, std::string_view json) const;

    bool online = true;
    bool onCarrier = false;
    std::array<float, kStepCount> delays{};
    std::array<int, kStepCount> failures{};  // still to come, or kAlways

    Json remoteConfig = Json::MakeObject();  // null: it never arrives
    std::string abTestId, abTestVariant;
    Json cloudConfig = Json::MakeObject();
    ConfigOrigin cloudOrigin = ConfigOrigin::Remote;
    bool cloudStartThrows = false;
    std::string conversion;

    bool isConsentRequired = false;

    AdBehaviour rewarded = AdBehaviour::Interactive;
    AdBehaviour interstitial = AdBehaviour::Interactive;
    std::string country = "US";
    double revenue = 0.01;
    std::optional<float> rewardAfterClose;  // seconds; none: the reward comes first
    bool adsTakeFocus = false;
    bool bannerImpressionFirst = false;

    std::optional<NotificationPermission> notifications = NotificationPermission::Authorized;  // none: ask the player

    ScreenInsets insets;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    float batteryLevel = 0.8f;
    BatteryStatus batteryStatus = BatteryStatus::Discharging;
};
