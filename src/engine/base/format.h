// Text from values and values from text, the same in every locale.
#pragma once

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

// An enumeration counted from 0 gets its names, for logs and data files, from a function beside it:
//
//     constexpr auto EnumNames(Rarity) { return std::array{"Common", "Rare"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

std::string ToText(bool value);   // "True" or "False"
std::string ToText(float value);  // the shortest text that reads back; 100.0 is "100"
std::string ToText(double value);
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value; }

template <class T>
requires std::is_integral_v<T> std::string ToText(T value) { return std::to_string(value); }

template <NamedEnum E>
std::string ToText(E value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, format_context& context) const {
        return formatter<string_view>::format(ToText(value), context);
    }
};

// Exactly that many decimals ("F0", "0.00"). Ties go away from zero.
std::string FormatFixed(double value, int decimals);
// At most that many decimals ("0.#"). Ties go away from zero.
std::string FormatTrimmed(double value, int decimals);
// 1234567 is "1,234,567".
std::string FormatGrouped(int64_t value);

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string> values);

// Fills a designer's pattern such as "LEVEL {0}". A number may carry a style: {0:F1}, {0:0.#},
// {0:00}, {0:#,0}. A place with no value is left standing. Code's own texts use fmt::format.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FillPattern(pattern, {ToText(values)...});
}

// The whole text, blanks at the ends aside, must be one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string TypeName(const std::type_info& type);

// FNV-1a: stable between runs, and usable at compile time.
constexpr uint32_t HashName(std::string_view name) {
    uint32_t hash = 2166136261;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
    return hash;
}
