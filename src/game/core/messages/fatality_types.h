// The ways in which a finishing move is offered.
#pragma once

#include <array>

enum class FatalityTypes {
    Slider,              // tap while the pointer is in the green
    Button,              // free
    ButtonAD,            // for a video, except the first time
    ButtonAdAfterwards,  // a video follows, except the first time
};

constexpr auto EnumNames(FatalityTypes) { return std::array{"Slider", "Button", "ButtonAD", "ButtonAdAfterwards"}; }
