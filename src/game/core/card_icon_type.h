// How much of a reward card its icon takes.
#pragma once

#include <array>

enum class CardIconType { Undefined, Half, Full };

constexpr auto EnumNames(CardIconType) { return std::array{"Undefined", "Half", "Full"}; }
