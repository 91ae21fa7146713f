// Reads the texts of the remote configuration, the same in every locale.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/format.h"

// T is int, float, bool (an integer above 0), std::string, or a vector of those with commas between.
template <class T>
std::optional<T> ParseRemoteText(std::string_view text) {
    if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::optional<int> number = ParseInt(text);
        return number ? std::optional(*number > 0) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else {
        T items;
        for (size_t begin = 0, end = 0; begin <= text.size(); begin = end + 1) {
            end = std::min(text.find(',', begin), text.size());
            const auto item = ParseRemoteText<typename T::value_type>(text.substr(begin, end - begin));
            if (!item) return std::nullopt;
            items.push_back(*item);
        }
        return items;
    }
}
