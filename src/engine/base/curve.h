// A keyframed function of one variable, and the named easings.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/base/maths.h"

// Passes through its keys and holds the end values outside their range. An empty curve is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    // (time, value) points joined smoothly, level at every peak and trough.
    Curve(std::initializer_list<Vec2> points) : Curve(Smooth(points)) {}

    static Curve Smooth(const std::vector<Vec2>& points);
    static Curve Linear(const std::vector<Vec2>& points);

    float Evaluate(float time) const;

    std::vector<Key> keys;  // by rising time
};

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

constexpr auto EnumNames(Ease) {
    return std::array{"Linear",    "InSine",  "OutSine",   "InOutSine",  "InQuad",   "OutQuad",
                      "InOutQuad", "InCubic", "OutCubic",  "InOutCubic", "InExpo",   "OutExpo",
                      "InBack",    "OutBack", "InOutBack", "OutElastic", "OutBounce"};
}

// Exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Eased(Ease ease, float t);
