/*
 * Formats numbers for labels. The timespan functions share Split, which breaks a span into the
 * hours, minutes and seconds of a day, and each prints the parts it shows, padded to two digits.
 */
#include "game/core/utilities/text_utilities.h"

#include <cmath>

#include "engine/base/format.h"

namespace {

struct ClockFace {
    int64_t hours, minutes, seconds;
};

ClockFace Split(double span) {
    // The sign and the fraction are dropped: 90061.5 is 25 hours, 1 minute and 1 second, and gives
    // 1, 1 and 1.
    const auto whole = static_cast<int64_t>(std::abs(span));
    return {whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

}  // namespace

namespace TextUtilities {

std::string GetMoneyShort(int64_t num, int64_t factor1, int64_t factor2) {
    if (num >= factor1) {
        // The quotient is formatted with the default factors: 12345678 becomes 12345, then
        // "12.3K", then "12.3KK", which turns into "12.3M".
        std::string text = GetMoneyShort(num / 1000) + "K";
        return text.ends_with("KK") ? text.replace(text.size() - 2, 2, "M") : text;
    }
    if (num < factor2) return std::to_string(num);
    return FormatTrimmed(static_cast<double>(num) / 1000, 1) + "K";
}

std::string GetDamage(float damage) { return FormatFixed(damage, 1); }

// A countdown read a frame after its end is a little below zero. The comparison also turns NaN into 0.
std::string GetSecondsLeft(double seconds) { return FormatFixed(seconds > 0 ? seconds : 0.0, 0); }

// Widened before the addition, so the largest int doesn't overflow.
std::string GetDisplayLevel(int levelIndex) { return std::to_string(int64_t{levelIndex} + 1); }

std::string RemoveSpecialCharacters(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // Plain ranges don't depend on the locale, and they drop each byte of a multi-byte UTF-8
        // character.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_')
            kept += c;
    }
    return kept;
}

std::string GetTimespanString(double seconds) {
    const ClockFace face = Split(seconds);
    return fmt::format("{:02}:{:02}", face.minutes, face.seconds);
}

std::string GetTimespanStringHM(double seconds) {
    const ClockFace face = Split(seconds);
    return fmt::format("{:02}h {:02}m", face.hours, face.minutes);
}

std::string GetTimespanStringMS(double seconds) {
    const ClockFace face = Split(seconds);
    return fmt::format("{:02}m {:02}s", face.minutes, face.seconds);
}

std::string GetTimespanStringHMorMS(double seconds) {
    // 3599 shows as "59m 59s" and 3600 as "01h 00m"; a negative span is shown in minutes and
    // seconds.
    return seconds > 0 && Split(seconds).hours > 0 ? GetTimespanStringHM(seconds) : GetTimespanStringMS(seconds);
}

std::string GetTimespanStringH(double seconds) { return fmt::format("{:02}h", Split(seconds).hours); }

}  // namespace TextUtilities
