// The kinds of ad, and how an action on one can end.
#pragma once

#include <functional>
#include <string>

namespace QuorvaleSDK {

// Bits, so that the settings can hold a set of them.
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

constexpr AdType operator|(AdType a, AdType b) { return AdType(static_cast<int>(a) | static_cast<int>(b)); }

enum class AdActionResultType { Unknown = -1, Error, Success, Skip, NoInternet, NotAvailable };

// May be empty.
using AdResultCallback = std::function<void(AdActionResultType)>;

inline void Report(AdResultCallback callback, AdActionResultType result) {
    if (callback) callback(result);
}

std::string NameOf(AdType type);
std::string NameOf(AdActionResultType result);

}  // namespace QuorvaleSDK
