#include "engine/base/format.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

std::string Styled(const std::string& value, std::string_view style) {
    const auto number = ParseDouble(value);
    if (!number || style.empty()) return value;
    if (style[0] == 'F') return FormatFixed(*number, ParseInt(style.substr(1)).value_or(2));
    if (style == "#,0") return FormatGrouped(std::llround(*number));
    const size_t point = style.find('.');
    if (point == std::string_view::npos) return fmt::format("{:0>{}}", FormatFixed(*number, 0), style.size());
    const int decimals = static_cast<int>(style.size() - point - 1);
    return style.back() == '#' ? FormatTrimmed(*number, decimals) : FormatFixed(*number, decimals);
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    return result;
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(float value) { return fmt::format("{}", value); }

std::string ToText(double value) { return fmt::format("{}", value); }

std::string FormatFixed(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // The nudge lets a tie that binary cannot hold, such as 1.005, round as it is written.
    const double rounded = std::round(value * unit * (1 + 0x1p-51)) / unit;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatTrimmed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatGrouped(int64_t value) {
    return fmt::format("{}{}", value < 0 ? "-" : "",
                       fmt::group_digits(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)));
}

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view place = pattern.substr(1, close - 1);
            const size_t colon = std::min(place.find(':'), place.size());
            const auto index = static_cast<size_t>(ParseInt(place.substr(0, colon)).value_or(-1));
            if (index < values.size()) {
                text += Styled(values.begin()[index], place.substr(std::min(colon + 1, place.size())));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern[0];
        pattern.remove_prefix(1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name;
}
