// An instant, as it is saved: {"value":132223104000000000} is the start of 2020.
#pragma once

#include <compare>
#include <cstdint>

class Json;

struct JsonDateTime {
    // 0001-01-01, which stands for "never". It lies before the first file time and can't be saved.
    static constexpr int64_t kMinValue = -504'911'232'000'000'000;

    static JsonDateTime UtcNow();
    // Both throw for an instant outside the years 1601 to 9999.
    static JsonDateTime FromJson(const Json& json);
    Json ToJson() const;

    JsonDateTime AddSeconds(double seconds) const;
    double SecondsSince(JsonDateTime earlier) const;

    auto operator<=>(const JsonDateTime&) const = default;

    int64_t value = 0;  // UTC, in ticks of 100 ns since 1601
};
