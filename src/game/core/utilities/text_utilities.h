// Money, damage and time as labels show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TextUtilities {

// 9999, 12.3K, 123K, 1234K, 12.3M. Thousands are whole from factor1 up, and begin at factor2.
std::string GetMoneyShort(int64_t num, int64_t factor1 = 100000, int64_t factor2 = 10000);
// With exactly one decimal.
std::string GetDamage(float damage);
// The whole seconds of a countdown, as its badge shows them: never below "0", never "-0".
std::string GetSecondsLeft(double seconds);
std::string GetDisplayLevel(int levelIndex);
// Keeps ASCII letters, digits, "." and "_".
std::string RemoveSpecialCharacters(std::string_view text);

// Spans are in seconds. Larger units than a format shows are dropped, whole days always.
std::string GetTimespanString(double seconds);        // 05:07
std::string GetTimespanStringHM(double seconds);      // 05h 07m
std::string GetTimespanStringMS(double seconds);      // 07m 09s
std::string GetTimespanStringHMorMS(double seconds);  // the first of those two if there are hours to show
std::string GetTimespanStringH(double seconds);       // 05h

}  // namespace TextUtilities
