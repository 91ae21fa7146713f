/*
 * Converts instants to and from JSON through one shared range check, and does arithmetic on them
 * in ticks without that check.
 */
#include "game/core/profile/json_date_time.h"

#include <cmath>

#include "engine/base/json.h"
#include "engine/scene/clock.h"

namespace {

int64_t CheckedFileTime(int64_t ticks) {
    constexpr int64_t kYear10000 = 2'650'467'744'000'000'000;
    // Lets 0 through, the start of 1601, but not a negative value such as kMinValue.
    if (ticks < 0 || ticks >= kYear10000) throw JsonError("Not a valid file time: " + std::to_string(ticks));
    return ticks;
}

}  // namespace

JsonDateTime JsonDateTime::UtcNow() { return {WallClock::FileTime()}; }

JsonDateTime JsonDateTime::FromJson(const Json& json) { return {CheckedFileTime(json["value"].AsInt64())}; }

Json JsonDateTime::ToJson() const { return Json::MakeObject({{"value", CheckedFileTime(value)}}); }

JsonDateTime JsonDateTime::AddSeconds(double seconds) const {
    return {value + std::llround(seconds * WallClock::kTicksPerSecond)};
}

double JsonDateTime::SecondsSince(JsonDateTime earlier) const {
    // Subtracts as integers first: a double can't hold every tick count of this size exactly.
    return static_cast<double>(value - earlier.value) / WallClock::kTicksPerSecond;
}
