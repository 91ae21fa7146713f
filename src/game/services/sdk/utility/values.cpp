/*
 * Rounds numbers and turns texts, JSON values and lists of JSON members into the forms that
 * reports need.
 */
#include "game/services/sdk/utility/values.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"

namespace QuorvaleSDK {

float RoundToDecimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode halves go to the even neighbour: 0.125 to two decimals is 12.5,
    // then 12, so 0.12.
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string Masked(std::string_view secret) { return std::string(secret.size(), '*'); }

bool Contains(const Json::Members& map, std::string_view key) {
    return std::ranges::find(map, key, &Json::Member::first) != map.end();
}

// New keys go to the end, and an overwritten one keeps its place. Adding {a: 2, b: 3} to {a: 1}
// gives {a: 1, b: 3}, or {a: 2, b: 3} when overwriting.
Json::Members& Add(Json::Members& destination, const Json::Members& addition, bool overwrite) {
    for (const Json::Member& entry : addition) {
        const auto known = std::ranges::find(destination, entry.first, &Json::Member::first);
        if (known == destination.end()) destination.push_back(entry);
        else if (overwrite) known->second = entry.second;
    }
    return destination;
}

Json ToJson(const Json::Members& map) {
    Json object = Json::MakeObject();
    for (const auto& [key, value] : map) object.Set(key, value);
    return object;
}

std::string ValueText(const Json& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return ToText(value.AsBool());
    // Tested before the general number, because a double cannot hold every 64-bit integer exactly.
    if (value.IsInteger()) return ToText(value.AsInt64());
    if (value.IsNumber()) return ToText(value.AsDouble());
    return value.IsNull() ? "" : value.Dump();
}

}  // namespace QuorvaleSDK
