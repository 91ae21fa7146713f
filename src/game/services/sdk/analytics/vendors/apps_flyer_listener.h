// Passes on where the install came from: without the advertising ids, and only when it has changed.
#pragma once

#include "engine/scene/component.h"
#include "game/services/sdk/analytics/user_analytics.h"

namespace QuorvaleSDK {

class AppsFlyerListener : public Component, public IConversionSource {
public:
    std::string ServiceName() const override { return "AppsFlyer"; }
    void OnConversionDataSuccess(const std::string& conversionData);

private:
    // Stores the new hash if it has.
    static bool IsConversionHashChanged(const EventParams& data);
};

}  // namespace QuorvaleSDK
