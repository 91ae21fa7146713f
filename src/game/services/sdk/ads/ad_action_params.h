// The record of one event in an ad's life.
#pragma once

#include <string>

#include "engine/base/json.h"
#include "game/services/sdk/ads/ad_types.h"

namespace QuorvaleSDK {

struct AdActionParams {
    std::string MediationName;
    AdType adType = AdType::None;
    AdActionResultType ActionResultType = AdActionResultType::Unknown;
    std::string Placement;
    int ErrorCode = 0;
    std::string ErrorMessage;
    std::string AdNetworkName;
    std::string AdFormatName;
    std::string CountryCode;
    double Revenue = 0;  // never negative
    Json::Members ImpressionParameters;

    // As analytics calls the type. Throws for a set of several.
    std::string AdTypeName() const;
};

using AdEvent = const AdActionParams&;

}  // namespace QuorvaleSDK
