// Small helpers for the numbers, texts and maps that the SDK reports.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace QuorvaleSDK {

float RoundToDecimal(double value, int decimals);
bool IsBlank(std::string_view text);
// One asterisk for each character.
std::string Masked(std::string_view secret);

bool Contains(const Json::Members& map, std::string_view key);
// Copies the entries whose keys the destination lacks, or all of them when overwriting.
Json::Members& Add(Json::Members& destination, const Json::Members& addition, bool overwrite = false);
Json ToJson(const Json::Members& map);
// Text as it stands, "True" or "False", a number's shortest form, nothing for null, otherwise JSON.
std::string ValueText(const Json& value);

}  // namespace QuorvaleSDK
