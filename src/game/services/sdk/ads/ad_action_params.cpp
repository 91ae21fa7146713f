/*
 * Turns ad types and results into the text that logs, exceptions and analytics use.
 */
#include "game/services/sdk/ads/ad_action_params.h"

#include <array>
#include <stdexcept>

namespace QuorvaleSDK {

std::string NameOf(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Banner: return "Banner";
    }
    // A set of several types matches no case and prints as its number: RewardedVideo | Banner
    // gives "5".
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(AdActionResultType result) {
    static constexpr std::array kNames{"Unknown", "Error", "Success", "Skip", "NoInternet", "NotAvailable"};
    // Unknown is -1, so adding 1 gives the index: Success is 1 and reads entry 2. The names must
    // keep the order of the enum, and at() throws for a value outside it.
    return kNames.at(static_cast<int>(result) + 1);
}

std::string AdActionParams::AdTypeName() const {
    switch (adType) {
        case AdType::None: return "None";
        case AdType::RewardedVideo: return "video";
        case AdType::Interstitial: return "interstitial";
        case AdType::Banner: return "banner";
    }
    throw std::out_of_range("Unsupported AdType: " + NameOf(adType));
}

}  // namespace QuorvaleSDK
